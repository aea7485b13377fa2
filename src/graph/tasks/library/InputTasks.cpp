// Tasks that copy the input state into variables.

#include "engine/input/Input.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/ReflectedInvoke.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

/// One step in its start and in each tick; with `repeatEveryFrame` it runs until stopped. An axis name that
/// the input table lacks fails the task with an error.
class InputTask : public ActionTask {
 public:
  static void Describe(TypeBuilder<InputTask>& type) {
    type.Base<ActionTask>().Field("repeatEveryFrame", &InputTask::repeatEveryFrame);
  }

 private:
  // Runs inside the guard in Run, so an override may let a failed lookup throw instead of handling
  // it.
  virtual void Step() = 0;

  void ExecuteHook() override { Run(); }
  void UpdateHook() override { Run(); }
  void Run() {
    ReflectedInvoke::Guarded(*this, [&] {
      Step();
      // Comes after Step in the same guarded call: when Step throws, this line is skipped and no
      // success is reported.
      if (!repeatEveryFrame) EndActionSuccess();
    });
  }

  bool repeatEveryFrame = false;
};

class GetInputAxes final : public InputTask {
 public:
  static void Describe(TypeBuilder<GetInputAxes>& type) {
    type.Base<InputTask>()
        .Field("xAxisName", &GetInputAxes::xAxisName)
        .Field("yAxisName", &GetInputAxes::yAxisName)
        .Field("zAxisName", &GetInputAxes::zAxisName)
        .Field("multiplier", &GetInputAxes::multiplier)
        .Field("saveAs", &GetInputAxes::saveAs)
        .Field("saveXAs", &GetInputAxes::saveXAs)
        .Field("saveYAs", &GetInputAxes::saveYAs)
        .Field("saveZAs", &GetInputAxes::saveZAs);
  }

 private:
  // A null or empty name reads as 0 without asking the input table, so an unused axis is no error.
  // The null test has to come first, because the value is converted to a string right after it.
  static float Read(const BoundParameterOf<std::string>& name) {
    const Value value = name.GetBoxed();
    if (value.IsNull() || value.As<std::string>().empty()) return 0;
    return Input::GetAxis(value.As<std::string>());
  }

  void Step() override {
    const float m = multiplier.GetValue();
    // With a multiplier of 2 and readings of 0.5, 0 and -1 the result is (1, 0, -2). All three
    // axes are read before anything is stored, so a lookup that throws leaves the four outputs as
    // they were.
    const Vector3 axes(Read(xAxisName) * m, Read(yAxisName) * m, Read(zAxisName) * m);
    saveXAs.SetValue(axes.x);
    saveYAs.SetValue(axes.y);
    saveZAs.SetValue(axes.z);
    saveAs.SetValue(axes);
  }

  BoundParameterOf<std::string> xAxisName = std::string("Horizontal");
  // Left without a name, so y is 0 by default and the two named axes fill x and z.
  BoundParameterOf<std::string> yAxisName;
  BoundParameterOf<std::string> zAxisName = std::string("Vertical");
  BoundParameterOf<float> multiplier = 1.0f;
  BoundParameterOf<Vector3> saveAs;
  BoundParameterOf<float> saveXAs, saveYAs, saveZAs;
};

class GetMousePosition final : public InputTask {
 public:
  static void Describe(TypeBuilder<GetMousePosition>& type) {
    type.Base<InputTask>().Field("saveAs", &GetMousePosition::saveAs);
  }

 private:
  // The pointer has two coordinates, so z is filled with 0 to fit the Vector3 parameter.
  void Step() override { saveAs.SetValue(Vector3(Input::MousePosition(), 0)); }

  BoundParameterOf<Vector3> saveAs;
};

// Fixed in code and not offered as a field, so the input table must have an axis of exactly this
// name.
constexpr std::string_view kNamedAxis = "Mouse ScrollWheel";

class GetNamedAxis final : public InputTask {
 public:
  static void Describe(TypeBuilder<GetNamedAxis>& type) {
    type.Base<InputTask>().Field("saveAs", &GetNamedAxis::saveAs);
  }
  std::string InfoText() const override { return "Axis into " + saveAs.DisplayText(); }

 private:
  void Step() override { saveAs.SetValue(Input::GetAxis(kNamedAxis)); }

  BoundParameterOf<float> saveAs;
};

}  // namespace

void detail::RegisterInputTasks() {
  RegisterTypes<InputTask, GetInputAxes, GetMousePosition, GetNamedAxis>();
}

}  // namespace graph
