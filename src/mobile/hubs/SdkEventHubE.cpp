/*
 * Exchanges board, profile and item data with the native side. Requests to boards and profiles
 * pass through Gate, which drops them while hub C's service is not ready. Answers come in as
 * separated texts: a receiver first reads the message into local values inside ReadMessage, then
 * changes the stored data, then tells its listeners, so an unreadable message changes nothing.
 * Boards and their descriptions live in the settings asset, while profiles, items and texts belong
 * to the hub itself. Own-entry requests carry a number that ties the answer to the board that
 * asked.
 */
#include "mobile/hubs/SdkEventHubE.h"

#include <cstddef>
#include <utility>

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/hubs/SdkEventHubB.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/native/MainNativeCalls.h"
#include "mobile/native/SdkNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceUtil.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

using RecordText::Int;
using RecordText::Long;
using RecordText::Piece;

struct HubEStatics {
  base::Event<const SdkBoardResult&> boardReady;
  base::Event<const SdkBoardResult&> boardEntriesReady;
  base::Event<const SdkStatusResult&> ownEntriesReady;
  base::Event<const SdkStatusTextResult&> textResultReady;
  base::Event<const SdkStatusResult&> profilesReady;
  base::Event<const SdkStatusResult&> boardInfosReady;
  base::Event<const SdkHubENumber&> numberReady;
  base::Event<> signal;
  base::Event<const std::vector<SdkHubEItem>&> itemsReady;
  base::Event<const std::vector<SdkHubEItem>&> itemsReceived;
  base::Event<const std::vector<std::string>&> textsReady;
  base::Event<const std::string&> textReady;
  base::Event<const SdkStatusResult&, const std::string&> statusAndTextReady;
  // Set by OnOwnEntries and not reset in this code; it sits with the events so that it can be
  // asked for without a hub instance.
  bool ownEntriesLoaded = false;
};

HubEStatics& Statics() { return engine::WorldState<HubEStatics>(); }

// The state is read afresh at each call. A request that meets a closed gate is not queued, so the
// caller has to repeat it once the service is ready.
bool Gate() { return SdkEventHubC::IsReadyStatic(); }

// The six fields of a profile, checked to be present, where they lie in the message.
struct ProfileFields {
  // These are views into the message text and must not outlive it. MakeProfile copies them into
  // strings before a profile is kept.
  std::string_view id, name, urlA, urlB, flagA, flagB;
};

// The five fields after the id.
void ReadProfileDetails(FieldReader& fields, ProfileFields& profile) {
  // The loop follows the order of the fields in the message, so changing the list changes the
  // format that is read. The id stays outside so that OnBoardEntries can hash it before reading
  // the rest.
  for (std::string_view* field :
       {&profile.name, &profile.urlA, &profile.urlB, &profile.flagA, &profile.flagB}) {
    *field = fields.Next();
  }
}

ProfileFields ReadProfile(FieldReader& fields) {
  ProfileFields profile{fields.Next()};
  ReadProfileDetails(fields, profile);
  return profile;
}

// One entry of a board-entry message, read and checked before anything is stored.
struct EntryRecord {
  int64_t value = 0;
  int32_t position = 0;
  ProfileFields profile;
  // Kept from the reading step, so that the lookup while storing need not hash the id again.
  std::size_t profileHash = 0;
  std::string_view extra;
};

// A board page arrives as one message after another, so each lends its record list to the next: once the
// longest page has been seen, a delivery allocates none. A message delivered while another is being stored
// finds no list to borrow and makes its own.
class LentEntryRecords {
 public:
  // The exchange leaves the spare empty while the list is on loan, which is why a nested message
  // gets a list of its own. Clearing keeps the capacity but drops the old records, whose views
  // point into an earlier message. After a page of 25 entries, a page of 10 fits into the same
  // memory.
  LentEntryRecords() : records(std::exchange(Spare(), {})) { records.clear(); }
  // When messages nest, the outer list is handed back last and replaces the one the inner message
  // left.
  ~LentEntryRecords() { Spare() = std::move(records); }
  LentEntryRecords(const LentEntryRecords&) = delete;
  LentEntryRecords& operator=(const LentEntryRecords&) = delete;

  std::vector<EntryRecord>* operator->() { return &records; }
  std::vector<EntryRecord>& operator*() { return records; }

 private:
  static std::vector<EntryRecord>& Spare() {
    // One spare per thread, so lending needs no lock.
    thread_local std::vector<EntryRecord> spare;
    return spare;
  }

  std::vector<EntryRecord> records;
};

// Puts the record's entry in its board as `SdkBoard::PutEntry` does, and gives the entry as stored. A board
// page replaces its entries position by position, so when the entry it replaces is held by its table alone,
// that one is written over rather than a new one made: nothing else can see the difference.
const base::Shared<SdkBoardEntry>& StoreEntry(SdkBoard& board, const EntryRecord& record, int32_t span,
                                              int32_t scope) {
  SdkEntryTable& table = board.TablesFor(scope).ForSpan(span);
  base::Shared<SdkBoardEntry>* stored = table.Find(record.position);
  // A count of 1 means that the table's own reference is the sole one. If a listener still holds
  // the entry, the count is at least 2; the old entry then keeps its values and a new one takes
  // over the position in the table.
  if (stored && stored->Pointer().use_count() == 1) {
    SdkBoardEntry& entry = **stored;
    // The position is not written because the entry was found under it. Every other value the
    // constructor below takes must be set here too, or the reused entry would keep a value of its
    // predecessor. Assigning into the existing strings can reuse their memory.
    entry.Value = record.value;
    entry.ProfileId.assign(record.profile.id);
    entry.BoardKey.assign(board.Key);
    entry.Extra.assign(record.extra);
    entry.Scope = scope;
    entry.Span = span;
    // The reference is to the table's slot, not to a copy, so the caller should use it before the
    // table changes again.
    return *stored;
  }
  return table.Set(record.position, base::MakeShared<SdkBoardEntry>(
                                        record.value, record.position, span, scope, board.Key,
                                        std::string(record.profile.id), std::string(record.extra)));
}

base::Shared<SdkProfile> MakeProfile(const ProfileFields& f) {
  return base::MakeShared<SdkProfile>(std::string(f.id), std::string(f.name), std::string(f.urlA),
                                      std::string(f.urlB), f.flagA, f.flagB);
}

std::vector<SdkHubEItem> ReadItems(const std::vector<std::string>& fields, std::string_view where) {
  std::vector<SdkHubEItem> list;
  // An item takes six fields, so with 12 fields and an end mark the loop reads at 0 and 6 and
  // stops at 12. The end mark counts only where an item would start. An item cut short makes Piece
  // throw, and the items read before it are dropped with the list.
  for (size_t i = 0; i < fields.size() && fields[i] != kListEnd; i += 6) {
    SdkHubEItem item;
    item.Id = fields[i];
    item.TextB = Piece(fields, i + 1, where);
    item.NumberA = Long(Piece(fields, i + 2, where), where);
    item.NumberB = Long(Piece(fields, i + 3, where), where);
    item.TextC = Piece(fields, i + 4, where);
    item.Count = Int(Piece(fields, i + 5, where), where);
    list.push_back(std::move(item));
  }
  return list;
}

std::string JoinTexts(const std::vector<std::string>& texts, std::string_view operation) {
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i) {
    // A separator inside a text would make the receiver see two texts instead of one, so it is
    // refused. The callers join before they call the native side, which means that a refused text
    // keeps the whole list from being sent.
    RequireNoSeparator(texts[i], operation, {kFieldSeparator});
    if (i != 0) joined += kFieldSeparator;
    joined += texts[i];
  }
  return joined;
}

}  // namespace

void SdkCompanionHub::Describe(base::TypeBuilder<SdkCompanionHub>& type) {
  type.Base<util::SingletonBehaviour>();
}

void SdkEventHubE::Describe(base::TypeBuilder<SdkEventHubE>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnBoardMessage", &SdkEventHubE::OnBoardMessage)
      .Method("OnBoardEntries", &SdkEventHubE::OnBoardEntries)
      .Method("OnOwnEntries", &SdkEventHubE::OnOwnEntries)
      .Method("OnOwnEntry", &SdkEventHubE::OnOwnEntry)
      .Method("OnOwnProfile", &SdkEventHubE::OnOwnProfile)
      .Method("OnProfiles", &SdkEventHubE::OnProfiles)
      .Method("OnBoardInfos", &SdkEventHubE::OnBoardInfos)
      .Method("OnTextResult", &SdkEventHubE::OnTextResult)
      .Method("OnNumber", &SdkEventHubE::OnNumber)
      .Method("OnSignal", &SdkEventHubE::OnSignal)
      .Method("OnItems", &SdkEventHubE::OnItems)
      .Method("OnItemsReceived", &SdkEventHubE::OnItemsReceived)
      .Method("OnTexts", &SdkEventHubE::OnTexts)
      .Method("OnText", &SdkEventHubE::OnText)
      .Method("OnStatusAndText", &SdkEventHubE::OnStatusAndText);
}

base::Event<const SdkBoardResult&>& SdkEventHubE::BoardReady() { return Statics().boardReady; }
base::Event<const SdkBoardResult&>& SdkEventHubE::BoardEntriesReady() { return Statics().boardEntriesReady; }
base::Event<const SdkStatusResult&>& SdkEventHubE::OwnEntriesReady() { return Statics().ownEntriesReady; }
base::Event<const SdkStatusTextResult&>& SdkEventHubE::TextResultReady() { return Statics().textResultReady; }
base::Event<const SdkStatusResult&>& SdkEventHubE::ProfilesReady() { return Statics().profilesReady; }
base::Event<const SdkStatusResult&>& SdkEventHubE::BoardInfosReady() { return Statics().boardInfosReady; }
base::Event<const SdkHubENumber&>& SdkEventHubE::NumberReady() { return Statics().numberReady; }
base::Event<>& SdkEventHubE::Signal() { return Statics().signal; }
base::Event<const std::vector<SdkHubEItem>&>& SdkEventHubE::ItemsReady() { return Statics().itemsReady; }
base::Event<const std::vector<SdkHubEItem>&>& SdkEventHubE::ItemsReceived() {
  return Statics().itemsReceived;
}
base::Event<const std::vector<std::string>&>& SdkEventHubE::TextsReady() { return Statics().textsReady; }
base::Event<const std::string&>& SdkEventHubE::TextReady() { return Statics().textReady; }
base::Event<const SdkStatusResult&, const std::string&>& SdkEventHubE::StatusAndTextReady() {
  return Statics().statusAndTextReady;
}
bool SdkEventHubE::OwnEntriesLoaded() { return Statics().ownEntriesLoaded; }

// This is the settings asset's own list, not a copy: adding or erasing through the reference
// changes what other users of the asset see.
std::vector<base::Shared<SdkBoard>>& SdkEventHubE::GetBoards() { return SdkSettingsAsset::Instance().Boards; }
std::vector<base::Shared<SdkBoardInfo>>& SdkEventHubE::GetBoardInfos() {
  return SdkSettingsAsset::Instance().BoardInfos;
}

base::Shared<SdkBoard> SdkEventHubE::FindBoard(std::string_view key) {
  // A linear search that gives the first match, or null when no board has the key.
  for (const base::Shared<SdkBoard>& board : GetBoards()) {
    if (board->Key == key) return board;
  }
  return nullptr;
}

base::Shared<SdkBoard> SdkEventHubE::GetOrCreateBoard(std::string_view key) {
  if (base::Shared<SdkBoard> board = FindBoard(key)) return board;
  // The name starts out empty and is filled in by OnBoardEntries or OnOwnEntries. Looking for the
  // key first keeps a second board with the same key out of the list.
  base::Shared<SdkBoard> board = base::MakeShared<SdkBoard>(std::string(key), std::string());
  GetBoards().push_back(board);
  return board;
}

base::Shared<SdkBoardInfo> SdkEventHubE::FindBoardInfo(std::string_view key) {
  for (const base::Shared<SdkBoardInfo>& info : GetBoardInfos()) {
    if (info->Key == key) return info;
  }
  return nullptr;
}

base::Shared<SdkProfileCard> SdkEventHubE::ParseCard(const std::vector<std::string>& fields, size_t i) {
  constexpr std::string_view kWhere = "SdkEventHubE.ParseCard";
  auto card = base::MakeShared<SdkProfileCard>(Piece(fields, i, kWhere), Piece(fields, i + 1, kWhere),
                                               Piece(fields, i + 2, kWhere), Piece(fields, i + 3, kWhere),
                                               Piece(fields, i + 4, kWhere), Piece(fields, i + 5, kWhere));
  // The six texts are followed by a flag that says whether a detail comes after them. Without it
  // the detail fields are not looked at, so a single card may end right after the flag.
  if (!ReadFlag(Piece(fields, i + 6, kWhere), kWhere)) return card;
  card->Detail = SdkCardDetail(fields, i + 7);
  return card;
}

std::vector<base::Shared<SdkProfileCard>> SdkEventHubE::ParseCardList(const std::vector<std::string>& fields,
                                                                      size_t start) {
  std::vector<base::Shared<SdkProfileCard>> cards;
  // In a list a card takes 11 places whether or not its flag is set: seven for the texts and the
  // flag, four left for the detail. From start 1 the cards begin at 1, 12 and 23.
  for (size_t i = start; i < fields.size() && fields[i] != kListEnd; i += 11)
    cards.push_back(ParseCard(fields, i));
  return cards;
}

void SdkEventHubE::AddProfileIfAbsent(base::Shared<SdkProfile> profile) {
  // A profile already in the table stays as it is, so newer details for the same id do not replace
  // it.
  profiles.TryAdd(std::move(profile));
}

const SdkHubEItem* SdkEventHubE::FindItem(std::string_view id) const {
  for (const SdkHubEItem& item : items) {
    // The pointer leads into the hub's own list and goes stale when OnItems replaces or clears
    // that list, so it should not be kept across messages.
    if (item.Id == id) return &item;
  }
  return nullptr;
}

void SdkEventHubE::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// Hub C calls this from its Awake, before it sends the options.
void SdkEventHubE::Prepare() {
  engine::Debug::Log(kPrepareLine);
  SdkCompanionHub::Instance()->Prepare();
}

bool SdkEventHubE::IsNativeAvailable() const { return MainNativeCallsA::AlwaysTrue(); }
void SdkEventHubE::CallA() { MainNativeCallsA::Call0(); }
void SdkEventHubE::SendTwoTexts(std::optional<std::string> a, std::optional<std::string> b) {
  MainNativeCallsA::CallWith2Strings(std::move(a), std::move(b));
}
// Sends what OnOwnProfile stored last. Like the other sends in this group it does not ask Gate, so
// it goes out in whatever state the service is.
void SdkEventHubE::SendOwnProfileExtra() {
  MainNativeCallsA::CallWith2Strings(ownProfileExtra, std::string(kOwnProfileExtraTag));
}
void SdkEventHubE::SendTextA(std::optional<std::string> text) {
  MainNativeCallsA::CallWithString(std::move(text));
}
void SdkEventHubE::SendTextB(std::optional<std::string> text) {
  MainNativeCallsA::CallWithStringC(std::move(text));
}

// From here on the requests ask Gate first. Those that return nothing give the caller no sign when
// the gate is closed.
void SdkEventHubE::RequestB() {
  if (Gate()) MainNativeCallsA::Call0F();
}
void SdkEventHubE::RequestC() {
  if (Gate()) MainNativeCallsA::Call0G();
}
void SdkEventHubE::RequestD() {
  if (Gate()) MainNativeCallsA::Call0H();
}
void SdkEventHubE::RequestE() {
  if (Gate()) MainNativeCallsA::Call0I();
}
void SdkEventHubE::RequestF() {
  if (Gate()) MainNativeCallsA::Call0J();
}
void SdkEventHubE::RequestG() {
  if (Gate()) MainNativeCallsA::Call0K();
}
void SdkEventHubE::RequestH() {
  if (Gate()) SdkNativeCalls::BoardCallH();
}
void SdkEventHubE::RequestTextC(std::optional<std::string> text) {
  if (Gate()) MainNativeCallsA::CallWithStringE(std::move(text));
}
void SdkEventHubE::RequestTextD(std::optional<std::string> text) {
  if (Gate()) MainNativeCallsA::CallWithStringF(std::move(text));
}
void SdkEventHubE::RequestTextE(std::optional<std::string> text) {
  if (Gate()) MainNativeCallsA::CallWithStringG(std::move(text));
}
void SdkEventHubE::RequestTextF(std::optional<std::string> text) {
  if (Gate()) MainNativeCallsA::CallWithStringH(std::move(text));
}
void SdkEventHubE::RequestTextG(std::optional<std::string> text) {
  if (Gate()) MainNativeCallsA::CallWithStringI(std::move(text));
}
void SdkEventHubE::RequestTextH(std::optional<std::string> text) {
  if (Gate()) MainNativeCallsA::CallWithStringJ(std::move(text));
}
void SdkEventHubE::RequestTextI(std::optional<std::string> text) {
  if (Gate()) MainNativeCallsA::CallWithStringK(std::move(text));
}
void SdkEventHubE::RequestTextIntA(std::optional<std::string> text, int32_t number) {
  if (Gate()) SdkNativeCalls::BoardTextIntA(std::move(text), number);
}
void SdkEventHubE::RequestTextIntB(std::optional<std::string> text, int32_t number) {
  if (Gate()) SdkNativeCalls::BoardTextIntB(std::move(text), number);
}
void SdkEventHubE::RequestTextIntC(std::optional<std::string> text, int32_t number) {
  if (Gate()) SdkNativeCalls::BoardTextIntC(std::move(text), number);
}
void SdkEventHubE::RequestTextIntsA(std::optional<std::string> text, int32_t a, int32_t b, int32_t c) {
  if (Gate()) MainNativeCallsA::CallWith4(std::move(text), a, b, c);
}
void SdkEventHubE::RequestTextIntsB(std::optional<std::string> text, int32_t a, int32_t b, int32_t c) {
  if (Gate()) MainNativeCallsA::CallWith4B(std::move(text), a, b, c);
}
void SdkEventHubE::RequestTextLongTextA(std::optional<std::string> a, int64_t number,
                                        std::optional<std::string> b) {
  if (Gate()) MainNativeCallsA::CallWith3(std::move(a), number, std::move(b));
}
void SdkEventHubE::RequestTextLongTextB(std::optional<std::string> a, int64_t number,
                                        std::optional<std::string> b) {
  if (Gate()) MainNativeCallsA::CallWith3B(std::move(a), number, std::move(b));
}
void SdkEventHubE::RequestTextsA(const std::vector<std::string>& list) {
  // The gate and the empty list are checked before joining, so a text with a separator throws only
  // when the list would really be sent.
  if (!Gate() || list.empty()) return;
  MainNativeCallsA::CallWithStringL(JoinTexts(list, "SdkEventHubE.RequestTextsA"));
}
void SdkEventHubE::RequestTextsB(const std::vector<std::string>& list) {
  if (!Gate() || list.empty()) return;
  SdkNativeCalls::BoardTextsB(JoinTexts(list, "SdkEventHubE.RequestTextsB"));
}

bool SdkEventHubE::RequestOwnEntries(SdkBoard& board) {
  if (!Gate()) return false;
  const int32_t number = IncrementPrefsCounter();
  // The number is noted on the board before the native call, because OnOwnEntry refuses an answer
  // whose number is not pending there. A result of true means that the request was sent, not that
  // it was answered.
  board.AddPendingRequest(number);
  MainNativeCallsA::CallWith2(board.Key, number);
  return true;
}

void SdkEventHubE::RemoveBoard(std::string_view key) {
  if (!Gate()) return;
  // The native side is told even when no board with this key is stored here.
  SdkNativeCalls::BoardRemove(std::string(key));
  std::vector<base::Shared<SdkBoard>>& boards = GetBoards();
  for (auto board = boards.begin(); board != boards.end(); ++board) {
    if ((*board)->Key == key) {
      // Erasing invalidates the loop's iterator, so the method has to return at once. One removal
      // is enough because GetOrCreateBoard adds a key just once.
      boards.erase(board);
      return;
    }
  }
}

void SdkEventHubE::SendPicture(int32_t a, int32_t b, const engine::Texture2D& picture,
                               std::optional<std::string> c, std::optional<std::string> d) {
  if (!Gate()) return;
  // The native call takes the values in another order than this method: a, d, b, the picture, c.
  // The picture is encoded as PNG and then as Base64, so that it can travel as text.
  SdkNativeCalls::BoardPicture(std::to_string(a), std::move(d), std::to_string(b),
                               base::ToBase64(picture.Pixels().EncodePng()), std::move(c));
}

void SdkEventHubE::OnBoardMessage(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnBoardMessage";
  engine::Debug::Log(std::string("Board message: ").append(message.value_or("")));
  // An empty text ends here without an event. A message that is absent passes this check and is
  // left to the reading step.
  if (message && message->empty()) {
    engine::Debug::Log("The board message is empty");
    return;
  }
  struct Read {
    SdkStatusResult status;
    std::string key;
  };
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    return Read{SdkStatusResult::FromText(fields[0]), Piece(fields, 1, kWhere)};
  });
  if (!read) return;
  // The board is created for a failure status too, so the result handed to listeners has a board
  // in both cases.
  const base::Shared<SdkBoard> board = GetOrCreateBoard(read->key);
  const SdkBoardResult result(read->status, board);
  if (read->status.IsSuccess()) {
    engine::Debug::Log("Board received: SdkBoard " + board->Key);
    // When the setting is on and the request goes out, the method returns without raising
    // BoardReady here. With a closed gate RequestOwnEntries gives false, and the event is raised
    // at once.
    if (SdkSettingsAsset::Instance().AutoRequestOwnEntries && RequestOwnEntries(*board)) return;
  }
  BoardReady().Invoke(result);
}

void SdkEventHubE::OnBoardEntries(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnBoardEntries";
  engine::Debug::Log("Board entries received");
  struct Read {
    SdkStatusResult status;
    int32_t span = 0, scope = 0;
    std::string_view key, name;
  };
  // Declared outside the reading step because the records are stored after it. Both the list and
  // the message text they point into must last until the loop below is done.
  LentEntryRecords records;
  const auto read = ReadMessage(kWhere, [&] {
    FieldReader fields(message, kWhere);
    Read r{SdkStatusResult::FromText(fields.Next())};
    // A failure message needs nothing after its status, so reading on could throw for fields that
    // were not sent.
    if (r.status.IsFailure()) return r;
    r.span = Int(fields.Next(), kWhere);
    r.scope = Int(fields.Next(), kWhere);
    r.key = fields.Next();
    r.name = fields.Next();
    // Five leading fields are followed by nine for each entry: value, position, id, five profile
    // details and the extra text. Two entries therefore make 5 + 18 = 23 fields before the end
    // mark. AtEnd is asked first, so that Peek is not used past the last field.
    while (!fields.AtEnd() && fields.Peek() != kListEnd) {
      EntryRecord& record = records->emplace_back();
      record.value = Long(fields.Next(), kWhere);
      record.position = Int(fields.Next(), kWhere);
      record.profile.id = fields.Next();
      // Hashed and fetched as soon as it is read, so that its slot is in the cache when the entry is stored.
      record.profileHash = ProfileTable::HashOf(record.profile.id);
      profiles.Prefetch(record.profileHash);
      ReadProfileDetails(fields, record.profile);
      record.extra = fields.Next();
    }
    return r;
  });
  if (!read) return;
  if (read->status.IsFailure()) {
    if (BoardEntriesReady()) BoardEntriesReady().Invoke(SdkBoardResult(read->status));
    return;
  }
  const base::Shared<SdkBoard> board = GetOrCreateBoard(read->key);
  board->Name = read->name;
  for (const EntryRecord& record : *records) {
    // The views are turned into a profile only for an id that is not known yet, which spares the
    // string copies for players seen on earlier pages.
    if (!profiles.Find(record.profile.id, record.profileHash))
      AddProfileIfAbsent(MakeProfile(record.profile));
    const base::Shared<SdkBoardEntry>& entry = StoreEntry(*board, record, read->span, read->scope);
    // The own entry can be recognised only once OnOwnProfile has set the profile; until then the
    // entries are stored without this step.
    if (ownProfile && record.profile.id == ownProfile->Id) board->ReplaceOwnEntry(entry);
  }
  if (BoardEntriesReady()) BoardEntriesReady().Invoke(SdkBoardResult(read->status, board));
}

void SdkEventHubE::OnOwnEntries(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnOwnEntries";
  engine::Debug::Log(std::string("Own entries: ").append(message.value_or("")));
  struct Part {
    int64_t value;
    int32_t position, span, scope;
    std::string extra;
  };
  struct Group {
    std::string key, name;
    std::vector<Part> parts;
  };
  struct Read {
    SdkStatusResult status;
    std::vector<Group> groups;
  };
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    Read r{SdkStatusResult::FromText(fields[0]), {}};
    if (r.status.IsFailure()) return r;
    // A group takes 32 fields: key, name and six parts of five fields. With i = 1 the key is field
    // 1, the name field 2, the parts start at 3, 8, 13, 18, 23 and 28, and the next group begins
    // at 33.
    for (size_t i = 1; i < fields.size() && fields[i] != kListEnd; i += 32) {
      Group group{fields[i], Piece(fields, i + 1, kWhere), {}};
      for (size_t j = i + 2; j < i + 32; j += 5) {
        group.parts.push_back(Part{Long(Piece(fields, j, kWhere), kWhere),
                                   Int(Piece(fields, j + 1, kWhere), kWhere),
                                   Int(Piece(fields, j + 2, kWhere), kWhere),
                                   Int(Piece(fields, j + 3, kWhere), kWhere), Piece(fields, j + 4, kWhere)});
      }
      r.groups.push_back(std::move(group));
    }
    return r;
  });
  if (!read) return;
  if (read->status.IsSuccess()) {
    // With no own profile known yet, the entries are stored with an empty profile id.
    const std::string ownId = ownProfile ? ownProfile->Id : std::string();
    for (const Group& group : read->groups) {
      const base::Shared<SdkBoard> board = GetOrCreateBoard(group.key);
      board->Name = group.name;
      for (const Part& part : group.parts) {
        auto entry = base::MakeShared<SdkBoardEntry>(part.value, part.position, part.span, part.scope,
                                                     board->Key, ownId, part.extra);
        // The same entry object goes into the board's tables and into its own entries, so the two
        // share it rather than hold copies.
        board->PutEntry(entry);
        board->ReplaceOwnEntry(entry);
      }
    }
    engine::Debug::Log("Own entries stored; boards: " + std::to_string(GetBoards().size()) + " in all");
  }
  // The flag is set for a failure status as well: it says that an answer was read, not that
  // entries were stored. It is set before the event so that listeners already see it.
  Statics().ownEntriesLoaded = true;
  OwnEntriesReady().Invoke(read->status);
}

void SdkEventHubE::OnOwnEntry(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnOwnEntry";
  if (message && message->empty()) {
    engine::Debug::Log("The own entry message is empty");
    return;
  }
  engine::Debug::Log(std::string("Own entry: ").append(message.value_or("")));
  struct Read {
    std::string statusText;
    bool success;
    base::Shared<SdkBoard> board;
    int32_t requestId;
    int32_t span = 0, scope = 0, position = 0;
    int64_t value = 0;
    std::string extra;
  };
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    const SdkStatusResult status = SdkStatusResult::FromText(fields[0]);
    // The board is looked up and not created, since a valid answer belongs to a request that was
    // noted on an existing board.
    Read r{fields[0], status.IsSuccess(), FindBoard(Piece(fields, 1, kWhere)),
           Int(Piece(fields, 2, kWhere), kWhere)};
    // The null test must come first, as the second test uses the board. Throwing inside the
    // reading step makes an answer nobody waits for end like an unreadable one, before the board
    // is touched.
    if (!r.board || !r.board->HasPendingRequest(r.requestId)) {
      throw base::StateError(std::string(kWhere) + ": no own-entry request " + std::to_string(r.requestId) +
                             " is pending for board " + fields[1]);
    }
    // A failure needs just three fields: status, key and request number. The five others are read
    // on success alone.
    if (r.success) {
      r.span = Int(Piece(fields, 3, kWhere), kWhere);
      r.scope = Int(Piece(fields, 4, kWhere), kWhere);
      r.value = Long(Piece(fields, 5, kWhere), kWhere);
      r.position = Int(Piece(fields, 6, kWhere), kWhere);
      r.extra = Piece(fields, 7, kWhere);
    }
    return r;
  });
  if (!read) return;
  if (!read->success) {
    // The board gets the status text as it arrived together with the request number, so that the
    // failure can be matched to the request it answers.
    read->board->FailOwnEntries(read->statusText, read->requestId);
    return;
  }
  read->board->AddOwnEntry(
      base::MakeShared<SdkBoardEntry>(read->value, read->position, read->span, read->scope, read->board->Key,
                                      ownProfile ? ownProfile->Id : "", read->extra),
      read->requestId);
}

void SdkEventHubE::OnOwnProfile(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnOwnProfile";
  engine::Debug::Log("Own profile received");
  if (message && message->empty()) {
    engine::Debug::Log("The own profile message is empty");
    return;
  }
  const auto read = ReadMessage(kWhere, [&] {
    FieldReader fields(message, kWhere);
    // The profile takes the first six fields and the extra text is the seventh. Reading them in
    // two statements fixes that order; as two arguments of one call they could be evaluated either
    // way round.
    const ProfileFields profile = ReadProfile(fields);
    return std::make_pair(profile, fields.Next());
  });
  if (!read) return;
  // The own profile is replaced by each message, while the table keeps a profile it already has
  // for that id. The two can therefore be different objects with different details.
  ownProfile = MakeProfile(read->first);
  AddProfileIfAbsent(ownProfile);
  ownProfileExtra = read->second;
}

void SdkEventHubE::OnProfiles(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnProfiles";
  struct Read {
    SdkStatusResult status;
    std::vector<ProfileFields> profiles;
  };
  const auto read = ReadMessage(kWhere, [&] {
    FieldReader fields(message, kWhere);
    Read r{SdkStatusResult::FromText(fields.Next()), {}};
    if (r.status.IsFailure()) return r;
    while (!fields.AtEnd() && fields.Peek() != kListEnd) r.profiles.push_back(ReadProfile(fields));
    return r;
  });
  if (!read) return;
  for (const ProfileFields& fields : read->profiles) {
    // The two checks are separate because a profile may be known from a board page without having
    // been listed. The ids add up over messages in order of first arrival: a, b followed by b, c
    // gives a, b, c.
    if (!profiles.ContainsKey(fields.id)) AddProfileIfAbsent(MakeProfile(fields));
    if (std::find(listedProfileIds.begin(), listedProfileIds.end(), fields.id) == listedProfileIds.end()) {
      listedProfileIds.emplace_back(fields.id);
    }
  }
  engine::Debug::Log("Profiles known: " + std::to_string(profiles.Count()));
  ProfilesReady().Invoke(read->status);
}

void SdkEventHubE::OnBoardInfos(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnBoardInfos";
  struct Read {
    SdkStatusResult status;
    std::vector<base::Shared<SdkBoardInfo>> infos;
  };
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    Read r{SdkStatusResult::FromText(fields[0]), {}};
    if (r.status.IsFailure()) return r;
    // A description takes seven fields, so after the status the descriptions begin at 1, 8, 15 and
    // so on.
    for (size_t i = 1; i < fields.size() && fields[i] != kListEnd; i += 7) {
      r.infos.push_back(base::MakeShared<SdkBoardInfo>(
          fields[i], Piece(fields, i + 1, kWhere), Piece(fields, i + 2, kWhere), Piece(fields, i + 3, kWhere),
          Piece(fields, i + 4, kWhere), Piece(fields, i + 5, kWhere), Piece(fields, i + 6, kWhere)));
    }
    return r;
  });
  if (!read) return;
  if (read->status.IsSuccess()) {
    std::vector<base::Shared<SdkBoardInfo>>& infos = GetBoardInfos();
    // The old descriptions are dropped only after a successful message has been read in full; a
    // failure status leaves them in place and is still reported by the event.
    infos.clear();
    for (const base::Shared<SdkBoardInfo>& info : read->infos) {
      engine::Debug::Log(info->Name);
      engine::Debug::Log(SdkEnumEName(info->Format));
      infos.push_back(info);
    }
    engine::Debug::Log("Board descriptions: " + std::to_string(infos.size()) + " in all");
  }
  BoardInfosReady().Invoke(read->status);
}

void SdkEventHubE::OnTextResult(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnTextResult";
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> fields = Fields(message, kWhere);
    // The message holds the status first and the text second, while the constructor takes them the
    // other way round.
    return SdkStatusTextResult(Piece(fields, 1, kWhere), fields[0]);
  });
  if (read) TextResultReady().Invoke(*read);
}

void SdkEventHubE::OnNumber(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnNumber";
  engine::Debug::Log("Board number received");
  const auto read =
      ReadMessage(kWhere, [&] { return SdkHubENumber{Int(Fields(message, kWhere)[0], kWhere)}; });
  if (read) NumberReady().Invoke(*read);
}

// The event carries nothing, so the content of the message is ignored.
void SdkEventHubE::OnSignal(std::optional<std::string_view>) { Signal().Invoke(); }

void SdkEventHubE::OnItems(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnItems";
  if (message && message->empty()) {
    // An empty text clears the items without raising ItemsReady, so a listener does not hear of
    // the change.
    items.clear();
    return;
  }
  auto read = ReadMessage(kWhere, [&] { return ReadItems(Fields(message, kWhere), kWhere); });
  if (!read) return;
  // The items are stored before the event, so FindItem already works on the new list inside a
  // listener. The listener gets a reference to that list, and the next message replaces its
  // content.
  items = std::move(*read);
  ItemsReady().Invoke(items);
}

void SdkEventHubE::OnItemsReceived(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnItemsReceived";
  const auto read = ReadMessage(kWhere, [&] { return ReadItems(Fields(message, kWhere), kWhere); });
  // These items are passed on without being stored, so FindItem does not find them unless OnItems
  // delivered them too.
  if (read) ItemsReceived().Invoke(*read);
}

void SdkEventHubE::OnTexts(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnTexts";
  const auto read = ReadMessage(kWhere, [&] { return Fields(message, kWhere); });
  if (!read) return;
  texts.clear();
  for (const std::string& field : *read) {
    // The end mark is skipped and does not stop the loop, unlike in the record lists above: "a",
    // the end mark and "b" give "a" and "b".
    if (field != kListEnd) texts.push_back(field);
  }
  TextsReady().Invoke(texts);
}

void SdkEventHubE::OnText(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnText";
  const auto read = ReadMessage(kWhere, [&] { return RequireView(message, kWhere); });
  if (!read) return;
  // The view is copied into the hub before the event, so the text that listeners receive no longer
  // depends on the message.
  lastText = *read;
  TextReady().Invoke(lastText);
}

void SdkEventHubE::OnStatusAndText(std::optional<std::string_view> message) {
  constexpr std::string_view kWhere = "SdkEventHubE.OnStatusAndText";
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = base::Split(RequireView(message, kWhere), kFieldSeparator);
    // The second field must be present, whatever the status is; without it StatusAndTextReady is
    // not raised.
    return std::make_pair(SdkStatusResult::FromText(parts[0]), Piece(parts, 1, kWhere));
  });
  if (read) StatusAndTextReady().Invoke(read->first, read->second);
}

}  // namespace mobile
