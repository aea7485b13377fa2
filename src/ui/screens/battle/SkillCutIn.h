#pragma once

#include "battle/Battle.h"
#include "ui/framework/Panel.h"

namespace game {

/// Puts a hero's picture, or their animated portrait, over the field for a moment before a skill. The hero's
/// actor stands frozen until it is over.
class SkillCutIn : public WidgetOf<class SkillCutInPrefabView> {
 public:
  static void Describe(TypeBuilder<SkillCutIn>& type);

  /// The seconds in which the picture swells and fades.
  float imageFadeTime = 0.6f;

 protected:
  void Start() override;

 private:
  void Play(const EventArgs& args);
  void ShowCharacter(const EffectRow& portrait);
  void ShowImage(const SkinRow& outfit);
  Routine CharacterRoutine(float seconds);
  Routine ImageRoutine();
  void Finish();

  Ref<UnitModel> unit;
  Ref<GameObject> character;
  /// The prefab of `character`.
  std::string characterPath;
};

}  // namespace game
