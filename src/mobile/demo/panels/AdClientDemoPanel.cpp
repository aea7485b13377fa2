/*
 * Drives two views of one view service from buttons and toggles. Start configures the service,
 * hooks its events and wires the toggles. The toggles just store a position and a kind, which the
 * create methods read when a view is made. The button methods act on viewA and viewB, which are
 * null while there is no view. Update reads both views every frame and enables the buttons that
 * fit their state, so no method here touches a button itself.
 */
#include "mobile/demo/panels/AdClientDemoPanel.h"

#include <string>

#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "mobile/demo/panels/PanelMessages.h"

namespace mobile {
namespace {

using PanelMessages::Text;

}  // namespace

// The event and toggle handlers are left out of this list: Start binds them in code, so they need
// no registered name.
void AdClientDemoPanel::Describe(base::TypeBuilder<AdClientDemoPanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("eventControl", &AdClientDemoPanel::eventControl)
      .Field("positionToggles", &AdClientDemoPanel::positionToggles)
      .Field("viewAControls", &AdClientDemoPanel::viewAControls)
      .Field("kindToggles", &AdClientDemoPanel::kindToggles)
      .Field("viewBControls", &AdClientDemoPanel::viewBControls)
      .Method("CreateViewA", &AdClientDemoPanel::CreateViewA)
      .Method("MoveViewA", &AdClientDemoPanel::MoveViewA)
      .Method("ViewAActionA", &AdClientDemoPanel::ViewAActionA)
      .Method("ViewAActionB", &AdClientDemoPanel::ViewAActionB)
      .Method("ViewASetValue", &AdClientDemoPanel::ViewASetValue)
      .Method("DestroyViewA", &AdClientDemoPanel::DestroyViewA)
      .Method("CreateViewB", &AdClientDemoPanel::CreateViewB)
      .Method("ViewBActionA", &AdClientDemoPanel::ViewBActionA)
      .Method("ViewBActionB", &AdClientDemoPanel::ViewBActionB)
      .Method("DestroyViewB", &AdClientDemoPanel::DestroyViewB)
      .Method("OnRequestA", &AdClientDemoPanel::OnRequestA)
      .Method("OnRequestB", &AdClientDemoPanel::OnRequestB)
      .Method("OnRequestC", &AdClientDemoPanel::OnRequestC)
      .Method("OnQueryA", &AdClientDemoPanel::OnQueryA)
      .Method("OnQueryB", &AdClientDemoPanel::OnQueryB);
}

// Without a service the method returns before the toggles are wired, so position and viewBKind
// then keep their initial values.
void AdClientDemoPanel::Start() {
  const auto client = NativeViewService::Instance();
  if (!client) return;
  client->SetText1(Text(kTexts[0]));
  client->SetText2(Text(kTexts[1]));
  client->Initialize(Text(kTexts[2]));
  client->SendFlag(true);
  client->SetText3(Text(kTexts[3]));
  client->SendNumbers(1989, 2, 18);
  client->SendNumber(0);
  client->Event2.Add({this, &AdClientDemoPanel::OnEventA});
  client->Event4.Add({this, &AdClientDemoPanel::OnEventB});
  client->Event6.Add([] {});
  client->Event5.Add([] {});
  client->Event13.Add({this, &AdClientDemoPanel::OnTextEvent});
  // Each handler keeps its own copy of i. An unset entry is skipped but still counts, so the
  // toggles after it keep their meaning.
  for (size_t i = 0; i < positionToggles.size(); ++i) {
    if (positionToggles[i])
      positionToggles[i]->onValueChanged.Add({this, [this, i](bool on) { OnPositionToggle(i, on); }});
  }
  // Indexed like kindToggles: toggle 0 chooses kind 7 and toggle 1 kind 1. The kind is copied into
  // the handler, because this array is gone once Start returns.
  constexpr int32_t kKinds[2] = {7, 1};
  for (size_t i : {size_t(1), size_t(0)}) {
    if (i < kindToggles.size() && kindToggles[i])
      kindToggles[i]->onValueChanged.Add(
          {this, [this, kind = kKinds[i]](bool on) { OnKindToggle(kind, on); }});
  }
}

// An unset entry is passed over like a missing one, so Update can name fixed slots without
// checking the lists.
void AdClientDemoPanel::Enable(const std::vector<base::Ref<engine::Selectable>>& controls, size_t index,
                               bool on) {
  if (index < controls.size() && controls[index]) controls[index]->SetInteractable(on);
}

void AdClientDemoPanel::Update() {
  if (eventControl) eventControl->SetInteractable(eventFlag);
  if (viewA) {
    // Slot 5 is on as soon as the view exists. While it loads the other five are off; once loaded,
    // slots 2 to 4 join it, with slot 0 if the view is shown or slot 1 if it is hidden.
    Enable(viewAControls, 5, true);
    const bool ready = viewA->Loaded();
    const bool showing = ready && viewA->Shown();
    for (size_t i : {2, 3, 4}) Enable(viewAControls, i, ready);
    Enable(viewAControls, 0, ready && showing);
    Enable(viewAControls, 1, ready && !showing);
  } else {
    for (size_t i = 0; i < 6; ++i) Enable(viewAControls, i, i == 1);
  }
  // The same scheme with four slots: loading gives 3, loaded and shown gives 0, 2 and 3, loaded
  // and hidden gives 1, 2 and 3.
  if (viewB) {
    Enable(viewBControls, 3, true);
    const bool ready = viewB->Loaded();
    const bool showing = ready && viewB->Shown();
    Enable(viewBControls, 2, ready);
    Enable(viewBControls, 0, ready && showing);
    Enable(viewBControls, 1, ready && !showing);
  } else {
    for (size_t i = 0; i < 4; ++i) Enable(viewBControls, i, i == 1);
  }
}

// An existing view A is replaced without being destroyed.
void AdClientDemoPanel::CreateViewA() {
  const auto client = NativeViewService::Instance();
  if (!client) return;
  // The position is read only at this moment, so a toggle changed later counts for the next view
  // A.
  viewA = position ? client->CreateView(*position, 1) : client->CreateViewAt(300, 100, 1);
}

void AdClientDemoPanel::MoveViewA() {
  if (viewA)
    viewA->MoveTo(engine::Random::Range(0, engine::Screen::Width()),
                  engine::Random::Range(0, engine::Screen::Height()));
}

void AdClientDemoPanel::ViewAActionA() {
  if (viewA) viewA->Show();
}
void AdClientDemoPanel::ViewAActionB() {
  if (viewA) viewA->Hide();
}
// The 4 is fixed and is not among the toggles' codes. The stored position stays as it was, so the
// next view A still follows the toggles.
void AdClientDemoPanel::ViewASetValue() {
  if (viewA) viewA->SetPosition(4);
}

void AdClientDemoPanel::DestroyViewA() {
  if (!viewA) return;
  // The id has to be read before the reference is dropped. The reference goes even when there is
  // no service, and Update then treats the panel as having no view A.
  if (const auto client = NativeViewService::Instance()) client->DestroyView(viewA->Id());
  viewA = nullptr;
}

void AdClientDemoPanel::CreateViewB() {
  // Uses the kind chosen last, or 1 if no kind toggle has been turned on.
  if (const auto client = NativeViewService::Instance()) viewB = client->CreateView(viewBKind, 2);
}

void AdClientDemoPanel::ViewBActionA() {
  if (viewB) viewB->Show();
}
void AdClientDemoPanel::ViewBActionB() {
  if (viewB) viewB->Hide();
}

void AdClientDemoPanel::DestroyViewB() {
  if (!viewB) return;
  if (const auto client = NativeViewService::Instance()) client->DestroyView(viewB->Id());
  viewB = nullptr;
}

void AdClientDemoPanel::OnRequestA() {
  if (const auto client = NativeViewService::Instance()) client->CallA();
}
void AdClientDemoPanel::OnRequestB() {
  if (const auto client = NativeViewService::Instance()) client->CallB();
}
void AdClientDemoPanel::OnRequestC() {
  if (const auto client = NativeViewService::Instance()) client->CallC();
}
void AdClientDemoPanel::OnQueryA() {
  if (const auto client = NativeViewService::Instance()) client->CallD();
}
void AdClientDemoPanel::OnQueryB() {
  if (const auto client = NativeViewService::Instance()) client->CallD2();
}

// The two handlers just store the flag; Update carries it to eventControl on its next run.
void AdClientDemoPanel::OnEventA() { eventFlag = true; }
void AdClientDemoPanel::OnEventB() { eventFlag = false; }

void AdClientDemoPanel::OnTextEvent(const std::optional<std::string>& text) {
  // A missing text is shown as an empty one between the quotes.
  PanelMessages::Show(Text(kMessageTitle), Text(kMessagePrefix) + text.value_or("") + Text(kMessageSuffix));
  if (const auto client = NativeViewService::Instance()) client->SendNumberUnchecked(0);
}

// A toggle going off is ignored, so it cannot overwrite the choice of the one going on. Index 0
// clears the position and the others are shifted by one: index 3 reads kPositions[2], which is 6.
// An index above 5 changes nothing.
void AdClientDemoPanel::OnPositionToggle(size_t index, bool on) {
  if (!on) return;
  if (index == 0) {
    position.reset();
  } else if (index <= std::size(kPositions)) {
    position = kPositions[index - 1];
  }
}

void AdClientDemoPanel::OnKindToggle(int32_t kind, bool on) {
  if (on) viewBKind = kind;
}

}  // namespace mobile
