#pragma once

#include "cutscene/core/Directable.h"

namespace cutscene {

/// The middle level of a cutscene: an object below a group, whose other components are its clips. It lasts as
/// long as its group.
class CutsceneTrack : public ChildDirectable {
 public:
  static void Describe(TypeBuilder<CutsceneTrack>& type);

  /// Its class's name unless it was given one.
  std::string DirectableName() const final;
  /// Renames its object too.
  void SetDirectableName(std::string value);
  /// White in place of a colour too faint to see.
  Color GetColor() const;
  /// In order of their starts.
  const std::vector<Ref<CutsceneClip>>& Clips() const { return clips; }
  /// Its place among the group's active tracks of its class; -1 when it is not among them.
  int LayerOrder() const { return layerOrder; }

  /// `time` is local.
  float GetWeight(float time) const;
  float GetCurrentWeight() const;

  void AttachToParent(IDirectable& group);

  std::vector<Ref<IDirectable>> Children() const final;
  bool IsActive() const final { return parent && parent->IsActive() && isActive; }
  void SetActive(bool value);
  /// Its own switch, whatever its group says.
  bool ActiveSelf() const { return isActive; }
  bool IsLocked() const final { return parent && (parent->IsLocked() || isLocked); }
  void SetLocked(bool value) { isLocked = value; }
  float StartTime() const override { return parent ? parent->StartTime() : 0; }
  float EndTime() const override { return parent ? parent->EndTime() : 0; }

  void Validate(ICutscene& cutscene, Ref<IDirectable> group) final;
  void Enter() final { OnEnter(); }
  void Update(float time, float previousTime) final { OnUpdate(time, previousTime); }
  void Reverse() final { OnReverse(); }

 private:
  std::string name;
  Color color = Color::White();
  bool isActive = true;
  bool isLocked = false;

  std::vector<Ref<CutsceneClip>> clips;
  int layerOrder = -1;
};

}  // namespace cutscene
