// Lists held in variables, and blackboards reached as agents.

#include <algorithm>
#include <cmath>

#include "base/Collections.h"
#include "engine/math/Random.h"
#include "graph/blackboard/BlackboardComponent.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

using GameObjects = std::vector<Ref<GameObject>>;

/// A copy of the list in `parameter`, changed by `edit` and stored back. False when it holds no list.
template <class Edit>
bool EditList(BoundParameter& parameter, Edit edit) {
  const Value held = parameter.GetBoxed();
  const Type* type = held.GetType();
  // A value without a type is refused together with one that is no list, and the parameter is left
  // untouched.
  if (!type || type->kind != TypeKind::List) return false;
  const Type::Operations& ops = type->ops;
  // The shared pointer owns the scratch list, so it is released even when the edit throws.
  // SetBoxed comes last, so in that case the parameter still holds its old list.
  const std::shared_ptr<void> copy = ops.makeScratch();
  // The edit works on this copy and not on the storage of the held value, so a change reaches the
  // parameter through SetBoxed alone.
  ops.copy(copy.get(), Place::In(held).address);
  edit(copy.get(), *type);
  parameter.SetBoxed(ops.box(copy.get()));
  return true;
}

/// Fails for a list that is missing or holds destroyed objects.
bool AllAlive(const GameObjects& objects) {
  // An empty list passes, since there is no object to fail the test. SortListByDistance therefore
  // stores an empty result and succeeds, while GetClosestInList has to test for emptiness itself.
  return std::ranges::all_of(objects, [](const Ref<GameObject>& object) { return bool(object); });
}

class ClearList final : public ActionTask {
 public:
  static void Describe(TypeBuilder<ClearList>& type) {
    type.Base<ActionTask>().Field("list", &ClearList::list);
  }
  std::string InfoText() const override { return "Clear " + list.DisplayText(); }

 private:
  void ExecuteHook() override {
    // EditList answers false only for a value that is no list, so clearing a list that is already
    // empty still succeeds.
    EndAction(EditList(list, [](void* address, const Type& type) { type.ops.clear(address); }));
  }

  // Typed at run time, so that the task takes a list of any element type. That is why the edit
  // goes through the operations of the list's type instead of a vector.
  ObjectParameter list;
};

class GetListCount final : public ActionTask {
 public:
  static void Describe(TypeBuilder<GetListCount>& type) {
    type.Base<ActionTask>().Field("list", &GetListCount::list).Field("count", &GetListCount::count);
  }
  std::string InfoText() const override {
    return fmt::format("{} = count of {}", count.DisplayText(), list.DisplayText());
  }

 private:
  void ExecuteHook() override {
    const Value held = list.GetBoxed();
    // The kind is tested before ListLength sees the value. On failure count keeps what it held.
    if (!held.GetType() || held.GetType()->kind != TypeKind::List) return EndAction(false);
    count.SetValue(ReflectionUtil::ListLength(held));
    EndActionSuccess();
  }

  ObjectParameter list;
  BoundParameterOf<int> count;
};

/// Fisher and Yates, on the run's own generator.
class ShuffleList final : public ActionTask {
 public:
  static void Describe(TypeBuilder<ShuffleList>& type) {
    type.Base<ActionTask>().Field("list", &ShuffleList::list);
  }

 private:
  void ExecuteHook() override { EndAction(EditList(list, Shuffle)); }

  // Works on a list whose element type is known only at run time: the type's operations give size
  // and addresses, and a Place joins an address with the element type to read and write it.
  static void Shuffle(void* address, const Type& type) {
    const Type& element = *type.element;
    // Goes from the last index down to 1, fixing one position each time. A list of no or one
    // element starts at -1 or 0, so the loop does not run.
    for (int n = static_cast<int>(type.ops.size(address)) - 1; n >= 1; --n) {
      // Picks an index from 0 to n. With n = 3, a draw of 0.6 gives floor(2.4) = 2; a draw of 1.0
      // would give 4, past the range, and the minimum cuts it to 3.
      const int k = std::min(static_cast<int>(std::floor(Random::Value() * static_cast<float>(n + 1))), n);
      const Place a(type.ops.at(address, n), element);
      const Place b(type.ops.at(address, k), element);
      // The value at n has to be held before a is overwritten, or it would be lost. When k equals
      // n both places are the same and the swap changes nothing.
      const Value held = a.Get();
      a.Set(b.Get());
      b.Set(held);
    }
  }

  ObjectParameter list;
};

class SortListByDistance final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<SortListByDistance>& type) {
    type.Base<ActionTask>()
        .Field("list", &SortListByDistance::list)
        .Field("result", &SortListByDistance::result)
        .Field("reverse", &SortListByDistance::reverse);
  }
  std::string InfoText() const override {
    return fmt::format("Sort {} by distance into {}", list.DisplayText(), result.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // A local copy is sorted, so the source keeps its order unless result is bound to the same
    // variable.
    GameObjects sorted = list.GetValue();
    // Checked before the sort because PositionOf throws for a destroyed object. Here the action
    // just fails, and result is not written.
    if (!AllAlive(sorted)) return EndAction(false);
    const Vector3 here = Agent()->Position();
    SortBy(sorted, [&](const Ref<GameObject>& object) {
      return Vector3::Distance(TaskSupport::PositionOf(object), here);
    });
    if (reverse) std::ranges::reverse(sorted);
    result.SetValue(sorted);
    EndActionSuccess();
  }

  BoundParameterOf<GameObjects> list, result;
  bool reverse = false;
};

class GetClosestInList final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<GetClosestInList>& type) {
    type.Base<ActionTask>().Field("list", &GetClosestInList::list).Field("result", &GetClosestInList::result);
  }
  std::string InfoText() const override {
    return fmt::format("Closest of {} into {}", list.DisplayText(), result.DisplayText());
  }

 private:
  void ExecuteHook() override {
    const GameObjects objects = list.GetValue();
    // Without the test for an empty list the loop would find nothing, and an empty reference would
    // be stored as a success.
    if (objects.empty() || !AllAlive(objects)) return EndAction(false);
    const Vector3 here = Agent()->Position();
    float best = Mathf::kInfinity;
    Ref<GameObject> closest;
    for (const Ref<GameObject>& object : objects) {
      const float distance = Vector3::Distance(TaskSupport::PositionOf(object), here);
      // Starting from infinity, the first object at a finite distance is taken. The strict
      // comparison keeps the earlier of two equals: for distances 5, 2 and 2 the second object
      // wins.
      if (distance < best) {
        best = distance;
        closest = object;
      }
    }
    result.SetValue(closest);
    EndActionSuccess();
  }

  BoundParameterOf<GameObjects> list;
  BoundParameterOf<Ref<GameObject>> result;
};

class GetBlackboardVariable final : public ActionTaskOf<BlackboardComponent> {
 public:
  static void Describe(TypeBuilder<GetBlackboardVariable>& type) {
    type.Base<ActionTask>()
        .Field("name", &GetBlackboardVariable::name)
        .Field("result", &GetBlackboardVariable::result);
  }
  std::string InfoText() const override {
    return fmt::format("{} = variable {}", result.DisplayText(), name.DisplayText());
  }

 private:
  void ExecuteHook() override {
    const Shared<BlackboardVariable> variable = Agent()->FindVariable(name.GetValue());
    // An unknown name fails the action and leaves result as it was, so a stale value is not
    // overwritten with null.
    if (!variable) return EndAction(false);
    result.SetBoxed(variable->GetBoxed());
    EndActionSuccess();
  }

  BoundParameterOf<std::string> name;
  ObjectParameter result;
};

class SetBlackboardVariable final : public ActionTaskOf<BlackboardComponent> {
 public:
  static void Describe(TypeBuilder<SetBlackboardVariable>& type) {
    type.Base<ActionTask>()
        .Field("name", &SetBlackboardVariable::name)
        .Field("value", &SetBlackboardVariable::value);
  }
  std::string InfoText() const override {
    return fmt::format("Variable {} = {}", name.DisplayText(), value.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // Unlike GetBlackboardVariable, this does not look the variable up first; the name goes
    // straight to AssignValue, and the action succeeds once that returns.
    Agent()->AssignValue(name.GetValue(), value.GetBoxed());
    EndActionSuccess();
  }

  BoundParameterOf<std::string> name;
  ObjectParameter value;
};

class LoadBlackboard final : public ActionTaskOf<BlackboardComponent> {
 public:
  static void Describe(TypeBuilder<LoadBlackboard>& type) {
    type.Base<ActionTask>().Field("key", &LoadBlackboard::key);
  }
  std::string InfoText() const override { return "Load blackboard " + key.DisplayText(); }

 private:
  // The answer of the load decides between success and failure, whereas SaveBlackboard succeeds
  // whenever its call returns.
  void ExecuteHook() override { EndAction(Agent()->LoadFromPreferences(key.GetValue())); }

  BoundParameterOf<std::string> key;
};

class SaveBlackboard final : public ActionTaskOf<BlackboardComponent> {
 public:
  static void Describe(TypeBuilder<SaveBlackboard>& type) {
    type.Base<ActionTask>().Field("key", &SaveBlackboard::key);
  }
  std::string InfoText() const override { return "Save blackboard " + key.DisplayText(); }

 private:
  void ExecuteHook() override {
    Agent()->SaveToPreferences(key.GetValue());
    EndActionSuccess();
  }

  BoundParameterOf<std::string> key;
};

}  // namespace

// The one function here that other files can call, since the tasks themselves are in an unnamed
// namespace. A new list task must be added to these type arguments.
void detail::RegisterListTasks() {
  RegisterTypes<ClearList, GetListCount, ShuffleList, SortListByDistance, GetClosestInList,
                GetBlackboardVariable, SetBlackboardVariable, LoadBlackboard, SaveBlackboard>();
}

}  // namespace graph
