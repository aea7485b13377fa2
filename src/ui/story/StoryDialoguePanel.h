#pragma once

#include <optional>

#include "ui/framework/Panel.h"

namespace game {

struct ItemDataCRow;

/// Plays a chain of `DialogueLineRow`s: a speaker, a name, a text that types itself out, and voices. Open it
/// with `GameRoot::OpenPanelWithCallback`.
class StoryDialoguePanel : public PanelOf<class StoryDialoguePanelPrefabView> {
 public:
  void BeginOpen() override;
  void Initialise() override;

 private:
  void ShowLine(int id);
  void PlayVoices();
  void ShowModel();
  void OnModelLoaded(GameObject& loaded, const std::string& path);
  void PlaceModel();
  void ShowText();

  void OnTextDone();
  void OnVoiceDone();
  void SetAutoMode(bool on);
  void AdvanceWhenDone();
  Routine AutoAdvanceRoutine();
  void StopLine();

  void OnNextClicked();
  void OnSkipClicked();
  void Finish(int outcome);

  Ref<GameObject> model;
  Shared<const ItemDataCRow> line;
  bool textDone = false;
  bool voiceDone = false;
  bool autoMode = false;
  /// Set from the start of the wait until the line is left.
  std::optional<Coroutine> autoRoutine;
  bool finished = false;
};

}  // namespace game
