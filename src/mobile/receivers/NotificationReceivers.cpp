#include "mobile/receivers/NotificationReceivers.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

constexpr char kPieceSeparator = '|';

struct LinkStatics {
  base::Event<> noticeA, noticeB, noticeC, noticeD, noticeE;
  base::Event<const LinkWithTextRecord&> linkWithTextReceived;
  base::Event<const UrlRecord&> linkReceived;
};

LinkStatics& Statics() { return engine::WorldState<LinkStatics>(); }

struct OverlayState {
  bool visible = false;
};

float ReadFloat(std::string_view text, std::string_view where) {
  if (const auto number = base::TryParseFloat(base::Trim(text))) return *number;
  throw base::FormatError(std::string(where) + ": \"" + std::string(text) + "\" is no number");
}

}  // namespace

UrlRecord::UrlRecord(std::string url) : url(std::move(url)) {
  if (!this->url.empty()) link = base::Uri::Parse(this->url);
}

const std::string& UrlRecord::Host() const {
  if (!link) throw base::StateError("UrlRecord.Host: the record holds no link");
  return link->Host();
}

void LinkEventReceiver::Describe(base::TypeBuilder<LinkEventReceiver>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnNoticeA", &LinkEventReceiver::OnNoticeA)
      .Method("OnNoticeB", &LinkEventReceiver::OnNoticeB)
      .Method("OnNoticeC", &LinkEventReceiver::OnNoticeC)
      .Method("OnNoticeD", &LinkEventReceiver::OnNoticeD)
      .Method("OnNoticeE", &LinkEventReceiver::OnNoticeE)
      .Method("OnLink", &LinkEventReceiver::OnLink)
      .Method("OnLinkWithText", &LinkEventReceiver::OnLinkWithText);
}

base::Event<>& LinkEventReceiver::NoticeA() { return Statics().noticeA; }
base::Event<>& LinkEventReceiver::NoticeB() { return Statics().noticeB; }
base::Event<>& LinkEventReceiver::NoticeC() { return Statics().noticeC; }
base::Event<>& LinkEventReceiver::NoticeD() { return Statics().noticeD; }
base::Event<>& LinkEventReceiver::NoticeE() { return Statics().noticeE; }
base::Event<const LinkWithTextRecord&>& LinkEventReceiver::LinkWithTextReceived() {
  return Statics().linkWithTextReceived;
}
base::Event<const UrlRecord&>& LinkEventReceiver::LinkReceived() { return Statics().linkReceived; }

void LinkEventReceiver::Activate() {
  if (const base::Ref<LinkEventReceiver> receiver = Instance()) receiver->SetEnabled(true);
}

UrlRecord LinkEventReceiver::EmptyUrlRecord() { return UrlRecord(""); }
LinkWithTextRecord LinkEventReceiver::EmptyLinkWithTextRecord() { return LinkWithTextRecord("", ""); }
NotificationRequest LinkEventReceiver::EmptyNotificationRequest() { return NotificationRequest(); }

void LinkEventReceiver::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void LinkEventReceiver::OnDestroy() {
  DestroyInstance();
  NoticeE().Invoke();
}

void LinkEventReceiver::OnNoticeA() { NoticeA().Invoke(); }
void LinkEventReceiver::OnNoticeB() { NoticeB().Invoke(); }
void LinkEventReceiver::OnNoticeC() { NoticeC().Invoke(); }
void LinkEventReceiver::OnNoticeD() { NoticeD().Invoke(); }
void LinkEventReceiver::OnNoticeE() { NoticeE().Invoke(); }

void LinkEventReceiver::OnLink(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "LinkEventReceiver.OnLink";
  const auto record = ReadMessage(kWhere, [&] { return UrlRecord(RequireText(text, kWhere)); });
  if (record) LinkReceived().Invoke(*record);
}

void LinkEventReceiver::OnLinkWithText(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "LinkEventReceiver.OnLinkWithText";
  const auto record =
      ReadMessage(kWhere, [&] { return LinkWithTextRecord::FromText(RequireText(text, kWhere)); });
  if (record) LinkWithTextReceived().Invoke(*record);
}

void OverlayEventReceiver::Describe(base::TypeBuilder<OverlayEventReceiver>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnShown", &OverlayEventReceiver::OnShown)
      .Method("OnHidden", &OverlayEventReceiver::OnHidden)
      .Method("OnSizeChanged", &OverlayEventReceiver::OnSizeChanged)
      .Method("OnTextChanged", &OverlayEventReceiver::OnTextChanged);
}

bool OverlayEventReceiver::IsVisible() { return engine::WorldState<OverlayState>().visible; }
std::string OverlayEventReceiver::CurrentText() { return {}; }

void OverlayEventReceiver::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void OverlayEventReceiver::OnShown() {
  engine::WorldState<OverlayState>().visible = true;
  Shown.Invoke();
}

void OverlayEventReceiver::OnHidden() {
  engine::WorldState<OverlayState>().visible = false;
  Hidden.Invoke();
}

void OverlayEventReceiver::OnSizeChanged(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "OverlayEventReceiver.OnSizeChanged";
  if (!IsVisible()) return;
  const auto size = ReadMessage(kWhere, [&] {
    const std::vector<std::string> pieces = base::Split(RequireText(text, kWhere), kPieceSeparator);
    return SizeRecord(ReadFloat(RecordText::Piece(pieces, 0, kWhere), kWhere),
                      ReadFloat(RecordText::Piece(pieces, 1, kWhere), kWhere));
  });
  if (size) SizeChanged.Invoke(*size);
}

void OverlayEventReceiver::OnTextChanged(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "OverlayEventReceiver.OnTextChanged";
  const auto read = ReadMessage(kWhere, [&] { return RequireText(text, kWhere); });
  if (read) TextChanged.Invoke(*read);
}

}  // namespace mobile
