#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "graph/dialogue/DialogueLines.h"

namespace graph {

/// In seconds.
struct TypingDelays {
  float character = 0.05f;
  /// These two come on top of the character's own.
  float sentence = 0.5f;
  float comma = 0.1f;
  /// After the last character, unless the view waits for a key.
  float final = 1.2f;
};
void Describe(TypeBuilder<TypingDelays>& type);

/// Presents every dialogue while it is enabled: types out the lines, and offers a button for each option.
class DialogueView final : public Behaviour {
 public:
  static void Describe(TypeBuilder<DialogueView>& type);

  AudioSource& LocalAudio();

  /// A key shows the whole line at once, or cuts its sound short.
  bool skipOnInput = false;
  /// After a line, a key is awaited in place of the final delay.
  bool waitForInput = false;

  Ref<RectTransform> subtitlesGroup;
  Ref<TextGraphic> speechText;
  Ref<TextGraphic> nameText;
  Ref<Image> portraitImage;
  Ref<RectTransform> waitIndicator;
  TypingDelays typingDelays;
  std::vector<Ref<AudioClip>> typingSounds;

  Ref<RectTransform> optionsGroup;
  /// Hidden, and copied for each option.
  Ref<Button> optionButton;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { SetUp(); }
  /// Once, and before the first request, which may come ahead of `Start`.
  void SetUp();

  void OnDialoguePaused();
  void OnDialogueFinished();
  void OnSubtitles(const SubtitlesRequest& request);
  void OnChoice(const ChoiceRequest& request);

  Routine ShowLineRoutine(SubtitlesRequest request);
  void ShowSpeaker(ISpeaker& speaker);
  Routine PlayLine(SubtitlesRequest request);
  /// Sets `abandoned` when the subtitles were hidden meanwhile.
  Routine TypeLine(std::string text, Shared<bool> abandoned);
  void PlayTypingSound();
  Routine WaitForAnyKey(Callback<> pressed);
  Routine Wait(float seconds);

  void AddOptionButton(const ChoiceRequest& request, const std::string& text, int index);
  Routine ChoiceCountdown(ChoiceRequest request);
  void SelectChoice(ChoiceRequest request, int index);
  void CloseChoice();
  static void SetGroupAlpha(Transform& group, float alpha);

  std::optional<Vector2> subtitlesHome;
  std::vector<Ref<Button>> buttons;
  Coroutine countdown;
  Ref<AudioSource> localAudio;
};

}  // namespace graph
