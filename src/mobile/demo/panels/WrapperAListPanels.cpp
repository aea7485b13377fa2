/*
 * Draws two immediate-mode panels from what ServiceWrapperA holds: users by id, and the ranks of
 * one score board. Buttons call into the wrapper, and the answers come back through its events.
 * The handlers set Ready in the first panel and Entry in the second, and each DrawGui pass reads
 * these to decide whether rows can be drawn at all. Users are not kept here but looked up by id in
 * the wrapper's cache for each row on every pass, so a user who is cached later appears without
 * further work.
 */
#include "mobile/demo/panels/WrapperAListPanels.h"

#include <string>
#include <vector>

#include "base/Format.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

using engine::Rect;

/// The two texts and the extra ones as one list, for the calls that would hand them to the phone.
std::vector<std::string> Texts(std::string_view first, std::string_view second,
                               const std::vector<std::string>& more = {}) {
  // The order is fixed, the two texts before the extra ones: "first", "profile" and the keys {"a",
  // "b"} give first, profile, a, b.
  std::vector<std::string> texts{std::string(first), std::string(second)};
  texts.insert(texts.end(), more.begin(), more.end());
  return texts;
}

/// Draws the button in green while `green` holds, then gives the GUI colour back.
bool TintedButton(Rect place, std::string_view label, bool green) {
  // The colour belongs to the whole GUI, not to one button, so without the restore everything
  // drawn afterwards would be green too. The click is held in a local so that the restore comes
  // before the return.
  const engine::Color saved = engine::GUI::GetColor();
  if (green) engine::GUI::SetColor({0, 1, 0, 1});
  const bool clicked = engine::GUI::Button(place, label);
  engine::GUI::SetColor(saved);
  return clicked;
}

// Takes two rectangles because the picture stands 15 higher than the text of its row. The user
// comes by reference, so callers test the pointer first.
void PictureOrPlaceholder(const ServiceRecordB4& user, Rect picture, Rect placeholder,
                          const engine::GUIStyle& style) {
  if (user.secondSizeImage) {
    engine::GUI::DrawTexture(picture, user.secondSizeImage);
  } else {
    engine::GUI::Label(placeholder, WrapperAKeyListPanel::kNoPicture, style);
  }
}

}  // namespace

void WrapperAKeyListPanel::Describe(base::TypeBuilder<WrapperAKeyListPanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("Text1", &WrapperAKeyListPanel::Text1)
      .Field("Text2", &WrapperAKeyListPanel::Text2)
      .Field("TitleStyle", &WrapperAKeyListPanel::TitleStyle)
      .Field("CellStyle", &WrapperAKeyListPanel::CellStyle);
}

void WrapperAKeyListPanel::Start() { OnStartup(); }

void WrapperAKeyListPanel::OnGUI() { DrawGui(); }

void WrapperAKeyListPanel::OnStartup() {
  ServiceWrapperA::SignInFinished().Add({this, &WrapperAKeyListPanel::OnUserResult});
  ServiceWrapperA::EnsureRunner();
}

void WrapperAKeyListPanel::DrawGui() {
  engine::GUI::Label({10, 20, 400, 40}, kTitle, TitleStyle);
  if (engine::GUI::Button({300, 10, 150, 50}, kLoadLabel)) {
    // Subscribed before the call, so an answer raised inside it would still be heard. OnKeysReady
    // takes the handler off again.
    ServiceWrapperA::UserIdsLoaded().Add({this, &WrapperAKeyListPanel::OnKeysReady});
    ServiceWrapperA::ForwardNone();
  }
  if (engine::GUI::Button({500, 10, 150, 50}, kSendLabel)) base::MakeShared<IdListRequest>()->Send();
  if (engine::GUI::Button({700, 10, 150, 50}, kSendNamedLabel)) {
    const auto request = base::MakeShared<IdListRequest>();
    // Each id goes in once.
    request->AddIds({std::string(kNamedIdA)});
    request->AddIds({std::string(kNamedIdB)});
    request->Send();
  }
  // Before the first successful id list there are neither headings nor rows. As Ready stays set,
  // later passes show whatever ids the wrapper holds by then.
  if (!Ready) return;

  const std::vector<std::string>& keys = ServiceWrapperA::GetUserIds();
  // The two buttons for all hand on every key, including those whose user is not cached and so has
  // no row below.
  if (engine::GUI::Button({500, 10, 180, 50}, kShowAllFirstLabel))
    ServiceWrapperA::ForwardTextList(Texts(Text1, kShowText, keys));
  if (engine::GUI::Button({730, 10, 180, 50}, kShowAllSecondLabel))
    ServiceWrapperA::ForwardTextList(Texts(Text2, kShowText, keys));
  engine::GUI::Label({10, 90, 100, 40}, kIdHeader, CellStyle);
  engine::GUI::Label({150, 90, 100, 40}, kNameHeader, CellStyle);
  engine::GUI::Label({300, 90, 100, 40}, kPictureHeader, CellStyle);

  // A key whose user was never described takes no row, and the next user moves up.
  int row = 1;
  // Walks a copy, because the row buttons call into the wrapper, and a change to its list during
  // the walk must not upset the loop.
  for (const std::string& key : std::vector<std::string>(keys)) {
    const base::Shared<ServiceRecordB4> user = ServiceWrapperA::GetCachedValue(key);
    if (!user) continue;
    // Row 1 lies at 70 * 1 + 90 = 160 and row 2 at 230, below the headings at 90; the picture of
    // row 1 starts at 145.
    const float y = static_cast<float>(70 * row + 90);
    engine::GUI::Label({10, y, 100, 40}, user->id, CellStyle);
    engine::GUI::Label({150, y, 100, 40}, user->nameB, CellStyle);
    PictureOrPlaceholder(*user, {300, static_cast<float>(70 * row + 75), 50, 50}, {300, y, 100, 40},
                         CellStyle);
    if (engine::GUI::Button({450, y, 150, 30}, kRowFirstLabel))
      ServiceWrapperA::ForwardTextList(Texts(Text1, kShowText, {key}));
    if (engine::GUI::Button({650, y, 150, 30}, kRowSecondLabel))
      ServiceWrapperA::ForwardTextList(Texts(Text2, kShowText, {key}));
    ++row;
  }
}

void WrapperAKeyListPanel::OnUserResult(const base::Shared<CodeMessageResultList>& result) {
  if (result && result->IsSuccess()) ServiceLog::Write(std::string(kSignedInLine), ServiceLog::kLog);
}

void WrapperAKeyListPanel::OnKeysReady(const base::Shared<CodeMessageResultList>& result) {
  // Comes off before the result is looked at, so a failed answer ends the subscription as well.
  // Ready then stays as it was, and the load button has to be pressed again.
  ServiceWrapperA::UserIdsLoaded().Remove({this, &WrapperAKeyListPanel::OnKeysReady});
  if (result && result->IsSuccess()) Ready = true;
}

void WrapperATablePanel::Describe(base::TypeBuilder<WrapperATablePanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("Key", &WrapperATablePanel::Key)
      .Field("TitleStyle", &WrapperATablePanel::TitleStyle)
      .Field("CellStyle", &WrapperATablePanel::CellStyle)
      .Field("Mode", &WrapperATablePanel::Mode);
}

void WrapperATablePanel::Start() { OnStartup(); }

void WrapperATablePanel::OnGUI() { DrawGui(); }

void WrapperATablePanel::OnStartup() {
  ServiceWrapperA::SignInFinished().Add({this, &WrapperATablePanel::OnUserResult});
  // Unlike the id list's handler, this one stays on after an answer, so each later successful load
  // fetches Entry anew.
  ServiceWrapperA::EntryScoresLoaded().Add({this, &WrapperATablePanel::OnKeyedResult});
  ServiceWrapperA::EnsureRunner();
}

// The pointer leads into the board that Entry holds, so use it within the pass and do not keep it
// across a change of Entry. Null means that no board is held.
const base::OrderedMap<int32_t, base::Shared<ServiceRecordB>>* WrapperATablePanel::CurrentTable() const {
  if (!Entry) return nullptr;
  return &(Mode != 0 ? Entry->groupOther : Entry->groupZero).entries0;
}

void WrapperATablePanel::DrawGui() {
  engine::GUI::Label({10, 20, 400, 40}, kTitle, TitleStyle);
  // The rank travels as text beside the board's key: "1" from this button, "9" from the next.
  if (engine::GUI::Button({400, 10, 150, 50}, kFirstOperationLabel))
    ServiceWrapperA::ForwardTexts(Key, base::ToText(kTopRank));
  if (engine::GUI::Button({600, 10, 150, 50}, kSecondOperationLabel))
    ServiceWrapperA::ForwardTexts(Key, base::ToText(kLastRank));
  // Mode changes in the middle of the pass. Pressing this button in mode 0 draws the other one
  // untinted and the second table's rows at once, while this button itself turns green on the next
  // pass.
  if (TintedButton({800, 10, 170, 50}, kSecondTableLabel, Mode == 1)) Mode = 1;
  if (TintedButton({800, 70, 170, 50}, kFirstTableLabel, Mode == 0)) Mode = 0;
  engine::GUI::Label({10, 90, 100, 40}, kRankHeader, CellStyle);
  engine::GUI::Label({100, 90, 100, 40}, kValueHeader, CellStyle);
  engine::GUI::Label({200, 90, 100, 40}, kIdHeader, CellStyle);
  engine::GUI::Label({400, 90, 100, 40}, kNameHeader, CellStyle);
  engine::GUI::Label({550, 90, 100, 40}, kPictureHeader, CellStyle);

  const auto* table = CurrentTable();
  if (!table) return;
  // A rank the table does not hold leaves its row empty.
  for (int32_t rank = kTopRank; rank <= kLastRank; ++rank) {
    const base::Shared<ServiceRecordB> row = table->GetOr(rank);
    if (!row) continue;
    // The place follows the rank, not a count of drawn rows, so gaps stay visible: rank 3 is at
    // 300 and rank 9 at 720 even if nothing lies between them.
    const float y = static_cast<float>(70 * rank + 90);
    engine::GUI::Label({10, y, 100, 40}, base::ToText(rank), CellStyle);
    engine::GUI::Label({100, y, 100, 40}, base::ToText(row->value), CellStyle);
    engine::GUI::Label({200, y, 100, 40}, row->playerId, CellStyle);
    // Without a cached user the row still shows its rank, score and id, and keeps its button; just
    // the name and picture cells stay blank.
    if (const base::Shared<ServiceRecordB4> user = ServiceWrapperA::GetCachedValue(row->playerId)) {
      engine::GUI::Label({400, y, 100, 40}, user->nameB, CellStyle);
      PictureOrPlaceholder(*user, {550, static_cast<float>(70 * rank + 75), 50, 50}, {550, y, 100, 40},
                           CellStyle);
    }
    if (engine::GUI::Button({650, y, 100, 30}, kRowLabel)) ServiceWrapperA::ForwardTexts(Key, row->playerId);
  }
}

void WrapperATablePanel::OnUserResult(const base::Shared<CodeMessageResultList>&) {
  // The platform's version composes a greeting from the signed-in user here, which nothing shows.
}

// A missing result counts as a failure. Entry is not touched then, so a table loaded earlier stays
// on screen behind the dialog.
void WrapperATablePanel::OnKeyedResult(const base::Shared<ServiceRecordB1>& result) {
  if (!result || !result->IsSuccess()) {
    MessageDialogRunner::Create(std::string(kFailedTitle), std::string(kFailedMessage));
    return;
  }
  // The board is looked up under Key instead of being taken from the result. Should the lookup
  // give null, DrawGui stops after the headings.
  Entry = ServiceWrapperA::GetEntry(Key);
  MessageDialogRunner::Create(std::string(kLoadedTitle), std::string(kLoadedMessage));
}

}  // namespace mobile
