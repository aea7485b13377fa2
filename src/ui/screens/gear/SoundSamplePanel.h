#pragma once

#include <string_view>
#include <vector>

#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"

namespace game {

/// A character's voice card: its picture, name and words, and a button that plays its lines one after the
/// other, each press stopping the line before.
class SoundSamplePanel : public PanelOf<class SoundSamplePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<SoundSamplePanel>& type);

  /// Takes a `ProfileRow`.
  void Setup(int rowId);
  /// The id of a `ProfileRow`, from a link.
  void ApplyArgument(std::string_view argument) override;

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override;

  void Refresh();
  void PlayNext();

  /// `SoundRow`s, in the order in which they play.
  std::vector<int> Sounds;
  int NextIndex = 0;
  /// The sound of the last press; 0 before the first.
  int CurrentSound = 0;
  Shared<ProfileRow> Row;
};

}  // namespace game
