/*
 * Shows dialogues on screen and answers their requests. While enabled it listens to the events of
 * all dialogues. A line runs as a coroutine that plays or types it, may wait for a key and then
 * calls onShown. A choice becomes a column of buttons, with a countdown if time is limited, and
 * both a click and the timeout end in SelectChoice. SetUp has to run before the subtitles are
 * moved, since it records the place to which CloseChoice returns them.
 */
#include "graph/dialogue/DialogueView.h"

#include "base/Text.h"
#include "engine/assets/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "graph/dialogue/DialogueTree.h"

namespace graph {
namespace {

constexpr float kOptionsPadding = 20;
constexpr float kGapAboveOptions = 1;
constexpr float kQuietestTypingSound = 0.6f;

void Show(Component& part, bool shown) { part.GetGameObject().SetActive(shown); }

}  // namespace

void Describe(TypeBuilder<TypingDelays>& type) {
  type.Field("character", &TypingDelays::character)
      .Field("sentence", &TypingDelays::sentence)
      .Field("comma", &TypingDelays::comma)
      .Field("final", &TypingDelays::final);
}

void DialogueView::Describe(TypeBuilder<DialogueView>& type) {
  type.Base<Behaviour>()
      .Field("skipOnInput", &DialogueView::skipOnInput)
      .Field("waitForInput", &DialogueView::waitForInput)
      .Field("subtitlesGroup", &DialogueView::subtitlesGroup)
      .Field("speechText", &DialogueView::speechText)
      .Field("nameText", &DialogueView::nameText)
      .Field("portraitImage", &DialogueView::portraitImage)
      .Field("waitIndicator", &DialogueView::waitIndicator)
      .Field("typingDelays", &DialogueView::typingDelays)
      .Field("typingSounds", &DialogueView::typingSounds)
      .Field("optionsGroup", &DialogueView::optionsGroup)
      .Field("optionButton", &DialogueView::optionButton);
}

AudioSource& DialogueView::LocalAudio() {
  if (!localAudio) localAudio = GetGameObject().AddComponent<AudioSource>();
  return *localAudio;
}

void DialogueView::OnEnable() {
  DialogueTree::DialoguePaused() += {this, &DialogueView::OnDialoguePaused};
  DialogueTree::DialogueFinished() += {this, &DialogueView::OnDialogueFinished};
  DialogueTree::SubtitlesRequested() += {this, &DialogueView::OnSubtitles};
  DialogueTree::ChoiceRequested() += {this, &DialogueView::OnChoice};
}

void DialogueView::OnDisable() {
  DialogueTree::DialoguePaused() -= {this, &DialogueView::OnDialoguePaused};
  DialogueTree::DialogueFinished() -= {this, &DialogueView::OnDialogueFinished};
  DialogueTree::SubtitlesRequested() -= {this, &DialogueView::OnSubtitles};
  DialogueTree::ChoiceRequested() -= {this, &DialogueView::OnChoice};
}

void DialogueView::SetUp() {
  // The recorded position doubles as the mark that this has run. Reading it a second time could
  // take a place above the options for the home position.
  if (subtitlesHome) return;
  Show(*subtitlesGroup, false);
  Show(*optionsGroup, false);
  Show(*optionButton, false);
  Show(*waitIndicator, false);
  subtitlesHome = Vector2(subtitlesGroup->LocalPosition());
}

void DialogueView::OnDialoguePaused() {
  SetUp();
  Show(*subtitlesGroup, false);
  Show(*optionsGroup, false);
}

void DialogueView::OnDialogueFinished() {
  OnDialoguePaused();
  // Comes second because it dereferences subtitlesHome, which the SetUp inside OnDialoguePaused
  // fills if no request has come yet.
  CloseChoice();
}

void DialogueView::OnSubtitles(const SubtitlesRequest& request) {
  SetUp();
  StartCoroutine(ShowLineRoutine(request));
}

// Takes the request by value, since the coroutine goes on after the event call that lent the
// reference has returned.
Routine DialogueView::ShowLineRoutine(SubtitlesRequest request) {
  ShowSpeaker(*request.speaker);
  if (request.line->GetAudio()) {
    co_await PlayLine(request);
  } else {
    // TypeLine reports through this flag that the subtitles were hidden while it typed. The
    // routine then ends without calling onShown, so an abandoned line does not move the dialogue
    // on.
    const auto abandoned = MakeShared<bool>(false);
    co_await TypeLine(request.line->GetText(), abandoned);
    if (*abandoned) co_return;
    if (!waitForInput) co_await Wait(typingDelays.final);
  }

  if (waitForInput) {
    Show(*waitIndicator, true);
    co_await WaitForAnyKey(nullptr);
    Show(*waitIndicator, false);
  }
  // So that the next line does not see the same key press.
  co_await NextFrame();
  // Hidden before the callback, which may bring up the next line at once; the other order would
  // hide that line.
  Show(*subtitlesGroup, false);
  request.onShown();
}

void DialogueView::ShowSpeaker(ISpeaker& speaker) {
  Show(*subtitlesGroup, true);
  speechText->SetText("");
  speechText->SetColor(speaker.TextColor());
  nameText->SetText(speaker.SpeakerName());
  const Ref<Sprite> portrait = speaker.PortraitSprite();
  Show(*portraitImage, portrait != nullptr);
  portraitImage->SetSprite(portrait);
}

Routine DialogueView::PlayLine(SubtitlesRequest request) {
  const Ref<Transform> mouth = request.speaker->SpeakerTransform();
  Ref<AudioSource> source = mouth ? mouth->GetComponent<AudioSource>() : nullptr;
  if (!source) source = LocalAudio();
  source->SetClip(request.line->GetAudio());
  source->Play();
  speechText->SetText(request.line->GetText());

  const float length = request.line->GetAudio()->Length();
  for (float timer = 0; timer < length; timer += Time::DeltaTime()) {
    if (skipOnInput && Input::AnyKeyDown()) {
      // The speaker's object may have been destroyed during the frames waited, so the source is
      // tested again.
      if (source) source->Stop();
      co_return;
    }
    co_await NextFrame();
  }
}

Routine DialogueView::TypeLine(std::string text, Shared<bool> abandoned) {
  const auto skipped = MakeShared<bool>(false);
  Coroutine listening;
  // Keys are watched by a separate coroutine because the typing loop spends many frames inside
  // Wait, where it would miss a press. The guard below stops the watcher on every way out.
  if (skipOnInput) listening = StartCoroutine(WaitForAnyKey(ValuesOnly([skipped] { *skipped = true; })));
  const ScopeGuard stopListening([&] { listening.Stop(); });

  for (size_t typed = 0; typed < text.size();) {
    if (*skipped) {
      speechText->SetText(text);
      // Lets the frame of the key press pass, so that the wait for input after the line does not
      // take the same press.
      co_await NextFrame();
      co_return;
    }
    *abandoned = !subtitlesGroup->GetGameObject().ActiveSelf();
    if (*abandoned) co_return;

    // Moves typed past the character read, which may take several bytes. The loop therefore has no
    // step of its own, and the substring below does not cut a character in half.
    const char32_t character = NextCharacter(text, typed);
    co_await Wait(typingDelays.character);
    PlayTypingSound();
    if (character == '.' || character == '!' || character == '?' || character == ',') {
      // Comes on top of the delay for the character, so a full stop takes character plus sentence.
      co_await Wait(character == ',' ? typingDelays.comma : typingDelays.sentence);
      PlayTypingSound();
    }
    speechText->SetText(std::string_view(text).substr(0, typed));
  }
}

void DialogueView::PlayTypingSound() {
  if (typingSounds.empty()) return;
  // A null entry in the list makes for a silent character.
  if (const Ref<AudioClip> sound = typingSounds[Random::Range(0, Count(typingSounds))]) {
    LocalAudio().PlayOneShot(sound, Random::Range(kQuietestTypingSound, 1.f));
  }
}

Routine DialogueView::WaitForAnyKey(Callback<> pressed) {
  while (!Input::AnyKeyDown()) co_await NextFrame();
  pressed();
}

// Counts whole frames: 0.05 seconds at 0.02 per frame takes three. For 0 it does not wait for a
// frame at all.
Routine DialogueView::Wait(float seconds) {
  for (float timer = 0; timer < seconds;) {
    timer += Time::DeltaTime();
    co_await NextFrame();
  }
}

void DialogueView::OnChoice(const ChoiceRequest& request) {
  SetUp();
  // Clears a choice that is still open; its buttons would otherwise be counted and push the new
  // ones down.
  CloseChoice();
  Show(*optionsGroup, true);
  // A countdown cut short by the end of a dialogue leaves the group faded.
  SetGroupAlpha(*optionsGroup, 1);
  // Three options with a button 30 high give 3 * 30 + 20 = 110.
  const float height =
      static_cast<float>(request.options.Count()) * optionButton->GetRectTransform().GetRect().height +
      kOptionsPadding;
  optionsGroup->SetSizeDelta({optionsGroup->SizeDelta().x, height});
  for (const auto& [line, index] : request.options) AddOptionButton(request, line->GetText(), index);

  // ShowLineRoutine has hidden the last line, so it is shown again and moved above the options
  // until CloseChoice puts it back.
  if (request.showLastLine) {
    Show(*subtitlesGroup, true);
    // The height is in the canvas's units, which are pixels only at one size of screen.
    const float above = optionsGroup->TransformPoint({0, height + kGapAboveOptions, 0}).y;
    const Vector3 position = subtitlesGroup->Position();
    subtitlesGroup->SetPosition({position.x, above, position.z});
  }
  // The countdown picks the last option when time runs out, so there must be one.
  if (request.availableTime > 0 && !request.options.empty())
    countdown = StartCoroutine(ChoiceCountdown(request));
}

void DialogueView::AddOptionButton(const ChoiceRequest& request, const std::string& text, int index) {
  const RectTransform& pattern = optionButton->GetRectTransform();
  Button& button = Instantiate(*optionButton, optionsGroup);
  button.SetName(fmt::format("Option{}", Count(buttons)));
  Show(button, true);
  // The new button is not in the list yet: the first drops by 0, and the third, with a pattern 30
  // high, by 60.
  const float drop = static_cast<float>(Count(buttons)) * pattern.GetRect().height;
  button.GetTransform().SetLocalPosition({pattern.LocalPosition().x, pattern.LocalPosition().y - drop, 0});
  button.GetComponentInChildren<TextGraphic>()->SetText(text);
  button.onClick += {this, [this, request, index] { SelectChoice(request, index); }};
  buttons.emplace_back(button);
}

Routine DialogueView::ChoiceCountdown(ChoiceRequest request) {
  for (float timer = 0; timer < request.availableTime;) {
    timer += Time::DeltaTime();
    // The options fade as time runs out: after 1 of 4 seconds the alpha is 0.75.
    SetGroupAlpha(*optionsGroup, 1 - Mathf::Clamp01(timer / request.availableTime));
    co_await NextFrame();
  }
  SelectChoice(request, request.options.Values().back());
}

// The request is a copy because CloseChoice stops the countdown and destroys the buttons, which
// hold the caller's one.
void DialogueView::SelectChoice(ChoiceRequest request, int index) {
  SetGroupAlpha(*optionsGroup, 1);
  Show(*optionsGroup, false);
  if (request.showLastLine) Show(*subtitlesGroup, false);
  // Must precede the callback, which may open the next choice at once; closing afterwards would
  // remove the new buttons.
  CloseChoice();
  request.onSelected(index);
}

void DialogueView::CloseChoice() {
  countdown.Stop();
  subtitlesGroup->SetLocalPosition(*subtitlesHome);
  for (const Ref<Button>& button : std::exchange(buttons, {})) {
    if (button) Destroy(button->GetGameObject());
  }
}

void DialogueView::SetGroupAlpha(Transform& group, float alpha) {
  for (const Ref<CanvasRenderer>& renderer : group.GetComponentsInChildren<CanvasRenderer>())
    renderer->SetAlpha(alpha);
}

}  // namespace graph
