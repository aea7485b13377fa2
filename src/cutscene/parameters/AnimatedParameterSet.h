#pragma once

#include <string_view>

#include "cutscene/parameters/AnimatedParameter.h"

namespace cutscene {

/// The parameters of one clip or track, at most one for a member, driven together.
class AnimatedParameterSet {
 public:
  static void Describe(TypeBuilder<AnimatedParameterSet>& type);

  AnimatedParameterSet() = default;
  AnimatedParameterSet(IAnimatedParameterOwner& owner, const Type& rootType,
                       const std::vector<std::string>& memberPaths, const std::string& childPath = {});

  /// False for a member that cannot be animated, or that has its parameter already.
  bool AddParameter(IAnimatedParameterOwner& owner, const Type& rootType, const std::string& memberPath,
                    const std::string& childPath = {});
  bool RemoveParameter(const Shared<AnimatedParameter>& parameter);
  /// Leaves exactly one valid parameter for each of these members; those that it had keep their curves.
  void MatchMembers(IAnimatedParameterOwner& owner, const Type& rootType,
                    const std::vector<std::string>& memberPaths);

  const std::vector<Shared<AnimatedParameter>>& Parameters() const { return parameters; }
  bool HasParameters() const { return !parameters.empty(); }
  /// By member path, whatever the letter case. Null when there is none, as with the next.
  Shared<AnimatedParameter> GetParameter(std::string_view name) const;
  Shared<AnimatedParameter> GetParameterAt(int index) const;

  // For every parameter.
  void SetOwner(IAnimatedParameterOwner& owner);
  void SetSpaceTransform(Ref<Transform> transform);
  void TakeSnapshots();
  void Evaluate(float time, float previousTime, float weight = 1);
  void RestoreSnapshots();
  void ResetCurves();
  void SetPreWrapMode(WrapMode mode);
  void SetPostWrapMode(WrapMode mode);

  bool AnyKeys() const;
  bool AnyKeyAt(float time) const;
  bool AnyChanged() const;
  bool AnyPendingChange() const;
  /// These two answer 0 when there is none.
  float GetNextKeyTime(float time) const;
  float GetPreviousKeyTime(float time) const;
  /// Good until the parameters change.
  std::vector<AnimationCurve*> GetAllCurves() const { return CurvesOf(false); }
  std::vector<AnimationCurve*> GetEnabledCurves() const { return CurvesOf(true); }

  std::string DisplayText() const;
  std::string DescribeValueAt(float time) const;

 private:
  static bool ReadShortForm(const Json& json, Place place);
  std::vector<AnimationCurve*> CurvesOf(bool enabledOnly) const;

  std::vector<Shared<AnimatedParameter>> parameters;
};

}  // namespace cutscene
