#include "mobile/hubs/BannerViews.h"

#include <array>

#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/native/SdkNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

struct BannerIds {
  int32_t last = 0;
};

struct ViewIds {
  int32_t last = 0;
};

struct MainObject {
  base::Ref<NativeViewService> instance;
};

std::string UnknownViewWarning(int32_t id) {
  return std::string(NativeViewService::kUnknownViewPrefix) + std::to_string(id) +
         std::string(NativeViewService::kUnknownViewSuffix);
}

// A view number: no text is 0, another text that is not a number is refused.
int32_t ViewNumber(const std::optional<std::string>& text, std::string_view where) {
  return text ? RecordText::Int(*text, where) : 0;
}

}  // namespace

int32_t AnchorGravity(int32_t position) {
  static constexpr std::array<int32_t, 9> kGravities = {51, 49, 53, 19, 17, 21, 83, 81, 85};
  if (position < 0 || position >= static_cast<int32_t>(kGravities.size())) return 48;
  return kGravities[position];
}

base::Shared<BannerView> BannerView::Create(std::optional<std::string> unitId, int32_t kindA, int32_t kindB) {
  base::Shared<BannerView> view = base::MakeShared<BannerView>();
  view->id = NextId();
  BannerViewNativeCalls::Create(view->id, std::move(unitId), kindA, kindB);
  BannerRegistry::Instance()->Add(view);
  return view;
}

int32_t BannerView::NextId() { return ++engine::WorldState<BannerIds>().last; }

void BannerView::SetPosition(int32_t value) {
  position = value;
  BannerViewNativeCalls::SetPosition(AnchorGravity(value), id);
}

void BannerView::SetSize(int32_t newWidth, int32_t newHeight) {
  width = newWidth;
  height = newHeight;
  BannerViewNativeCalls::SetSize(newWidth, newHeight, id);
}

void BannerView::Show() {
  visible = true;
  BannerViewNativeCalls::CallWithId(id);
}

void BannerView::Destroy() {
  visible = false;
  BannerViewNativeCalls::Destroy(id);
}

void BannerView::Refresh() { BannerViewNativeCalls::CallWithIdB(id); }

void BannerRegistry::Describe(base::TypeBuilder<BannerRegistry>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnViewMessage", &BannerRegistry::OnViewMessage);
}

void BannerRegistry::Awake() {
  views.clear();
  engine::DontDestroyOnLoad(GetGameObject());
}

void BannerRegistry::OnApplicationPause(bool paused) {
  if (paused) return;
  for (const base::Shared<BannerView>& view : views) {
    if (view->Visible()) BannerViewNativeCalls::CallWithIdB(view->Id());
  }
  engine::Debug::Log(kResumeLine);
}

void BannerRegistry::OnViewMessage(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "BannerRegistry.OnViewMessage";
  const std::optional<int32_t> id = ReadMessage(kWhere, [&] { return ViewNumber(text, kWhere); });
  if (!id) return;
  const std::vector<base::Shared<BannerView>> present = views;
  for (const base::Shared<BannerView>& view : present) {
    if (view->Id() == *id) view->RaiseCallback();
  }
}

NativeViewRecord::NativeViewRecord(int32_t position, int32_t kind, int32_t id)
    : id(id), kind(kind), position(position) {
  SdkNativeCalls::ViewCreateAnchored(AnchorGravity(position), kind, id);
}

NativeViewRecord::NativeViewRecord(int32_t x, int32_t y, int32_t kind, int32_t id) : id(id), kind(kind) {
  SdkNativeCalls::ViewCreateAt(x, y, kind, id);
}

void NativeViewRecord::Show() {
  if (shown) return;
  shown = true;
  SdkNativeCalls::CallWithInt(id);
}

void NativeViewRecord::Hide() {
  if (!shown) return;
  shown = false;
  SdkNativeCalls::ViewHide(id);
}

void NativeViewRecord::Pause() {
  if (loaded) SdkNativeCalls::CallWithIntC(id);
}

void NativeViewRecord::Resume() {
  if (loaded) SdkNativeCalls::CallWithIntD(id);
}

void NativeViewRecord::Refresh() {
  if (loaded) SdkNativeCalls::ViewRefresh(id);
}

void NativeViewRecord::SetPosition(int32_t value) {
  position = value;
  SdkNativeCalls::ViewSetPosition(AnchorGravity(value), id);
}

void NativeViewRecord::MoveTo(int32_t x, int32_t y) { SdkNativeCalls::ViewMoveTo(x, y, id); }

void NativeViewRecord::SetSize(int32_t newWidth, int32_t newHeight) {
  width = newWidth;
  height = newHeight;
}

void NativeViewRecord::RequestDestroy() {
  destroyRequested = true;
  autoShow = false;
}

void NativeViewRecord::HandleLoaded() {
  if (destroyRequested) {
    SdkNativeCalls::CallWithIntB(id);
    return;
  }
  loaded = true;
  if (autoShow && showOnLoad) {
    if (!shown) {
      shown = true;
      SdkNativeCalls::CallWithInt(id);
    }
    showOnLoad = false;
  }
  Raise(OnLoaded);
}

int32_t NativeViewIds::Next() { return ++engine::WorldState<ViewIds>().last; }

base::Ref<NativeViewService> SdkMainObject::Instance() {
  MainObject& cached = engine::WorldState<MainObject>();
  if (!cached.instance) cached.instance = NativeViewService::Instance();
  return cached.instance;
}

void NativeViewService::Describe(base::TypeBuilder<NativeViewService>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnViewLoaded", &NativeViewService::OnViewLoaded)
      .Method("OnViewEvent2", &NativeViewService::OnViewEvent2)
      .Method("OnViewEvent3", &NativeViewService::OnViewEvent3)
      .Method("OnViewEvent4", &NativeViewService::OnViewEvent4)
      .Method("OnViewEvent5", &NativeViewService::OnViewEvent5)
      .Method("OnEvent8", &NativeViewService::OnEvent8)
      .Method("OnEvent9", &NativeViewService::OnEvent9)
      .Method("OnEvent10", &NativeViewService::OnEvent10)
      .Method("OnEvent11", &NativeViewService::OnEvent11)
      .Method("OnEvent12", &NativeViewService::OnEvent12)
      .Method("OnEvent1", &NativeViewService::OnEvent1)
      .Method("OnEvent2", &NativeViewService::OnEvent2)
      .Method("OnEvent3", &NativeViewService::OnEvent3)
      .Method("OnEvent4", &NativeViewService::OnEvent4)
      .Method("OnEvent5", &NativeViewService::OnEvent5)
      .Method("OnEvent6", &NativeViewService::OnEvent6)
      .Method("OnEvent7", &NativeViewService::OnEvent7)
      .Method("OnEvent13", &NativeViewService::OnEvent13);
}

void NativeViewService::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void NativeViewService::OnApplicationPause(bool paused) {
  if (!views) return;
  for (const auto& [id, record] : *views) {
    if (!record->Loaded()) continue;
    if (paused) {
      SdkNativeCalls::CallWithIntC(id);
    } else {
      SdkNativeCalls::CallWithIntD(id);
    }
  }
}

void NativeViewService::Initialize(const std::optional<std::string>& key) {
  if (initialised) {
    engine::Debug::LogWarning(kInitialisedWarning);
    return;
  }
  initialised = true;
  text1 = text2 = text3 = key;
  views.emplace();
  SdkNativeCalls::CallWithStringB(key);
}

void NativeViewService::Initialize(const std::optional<std::string>& key,
                                   const std::optional<std::string>& second) {
  if (initialised) {
    engine::Debug::LogWarning(kInitialisedWarning);
    return;
  }
  Initialize(key);
  text2 = second;
  SdkNativeCalls::CallWithStringC(second);
}

void NativeViewService::SetText1(std::optional<std::string> text) {
  text1 = text;
  SdkNativeCalls::ServiceSetText1(std::move(text));
}

void NativeViewService::SetText2(std::optional<std::string> text) {
  text2 = text;
  SdkNativeCalls::CallWithStringC(std::move(text));
}

void NativeViewService::SetText3(std::optional<std::string> text) {
  text3 = text;
  SdkNativeCalls::ServiceSetText3(std::move(text));
}

bool NativeViewService::Guard(std::string_view warning) const {
  if (!initialised) engine::Debug::LogWarning(warning);
  return initialised;
}

void NativeViewService::SendTextA(std::optional<std::string> text) {
  if (Guard(kTextAWarning)) SdkNativeCalls::ServiceSendTextA(std::move(text));
}

void NativeViewService::SendTextB(std::optional<std::string> text) {
  if (Guard(kWarningW1)) SdkNativeCalls::ServiceSendTextB(std::move(text));
}

void NativeViewService::SendTextList(const std::vector<std::string>& texts) {
  if (!Guard(kWarningW1) || texts.empty()) return;
  for (const std::string& text : texts) {
    RequireNoSeparator(text, "NativeViewService.SendTextList", {kFieldSeparator});
  }
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i != 0) joined += kFieldSeparator;
    joined += texts[i];
  }
  SdkNativeCalls::ServiceSendTextList(joined);
}

void NativeViewService::SendNumbers(int32_t number1, int32_t number2, int32_t number3) {
  if (Guard(kNumbersWarning)) SdkNativeCalls::ServiceSendNumbers(number1, number2, number3);
}

void NativeViewService::SendNumber(int32_t number) {
  if (Guard(kNumberWarning)) SdkNativeCalls::ServiceSendNumber(number);
}

void NativeViewService::SendFlag(bool flag) {
  if (Guard(kFlagWarning)) SdkNativeCalls::ServiceSendFlag(flag);
}

void NativeViewService::CallA() {
  if (Guard(kCallAWarning)) SdkNativeCalls::ServiceCallA();
}

void NativeViewService::CallB() {
  if (Guard(kCallBWarning)) SdkNativeCalls::ServiceCallB();
}

void NativeViewService::CallC() {
  if (Guard(kCallCWarning)) SdkNativeCalls::ServiceCallC();
}

void NativeViewService::CallD() {
  if (Guard(kWarningW2)) SdkNativeCalls::GetValue();
}

void NativeViewService::CallD2() {
  if (Guard(kCallD2Warning)) SdkNativeCalls::GetValue();
}

void NativeViewService::CallE() {
  if (Guard(kWarningW2)) SdkNativeCalls::ServiceCallE();
}

void NativeViewService::SendNumberUnchecked(int32_t number) {
  SdkNativeCalls::ServiceSendNumberUnchecked(number);
}

template <class Make>
base::Shared<NativeViewRecord> NativeViewService::AddView(Make make) {
  if (!initialised) {
    engine::Debug::LogWarning(kCreateWarning);
    return nullptr;
  }
  const int32_t id = NativeViewIds::Next();
  base::Shared<NativeViewRecord> record = make(id);
  views->emplace(id, record);
  return record;
}

base::Shared<NativeViewRecord> NativeViewService::CreateView(int32_t position, int32_t kind) {
  return AddView([&](int32_t id) { return base::MakeShared<NativeViewRecord>(position, kind, id); });
}

base::Shared<NativeViewRecord> NativeViewService::CreateViewAt(int32_t x, int32_t y, int32_t kind) {
  return AddView([&](int32_t id) { return base::MakeShared<NativeViewRecord>(x, y, kind, id); });
}

void NativeViewService::DestroyView(int32_t id) {
  if (!views) return;
  const auto found = views->find(id);
  if (found == views->end()) return;
  if (!found->second->Loaded()) {
    found->second->RequestDestroy();
    return;
  }
  views->erase(found);
  SdkNativeCalls::CallWithIntB(id);
}

base::Shared<NativeViewRecord> NativeViewService::GetView(int32_t id) {
  if (!views) return nullptr;
  const auto found = views->find(id);
  if (found != views->end()) return found->second;
  engine::Debug::LogWarning(UnknownViewWarning(id));
  return nullptr;
}

std::vector<base::Shared<NativeViewRecord>> NativeViewService::GetAllViews() const {
  std::vector<base::Shared<NativeViewRecord>> all;
  if (views) {
    for (const auto& [id, record] : *views) all.push_back(record);
  }
  return all;
}

void NativeViewService::OnViewLoaded(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "NativeViewService.OnViewLoaded";
  struct Load {
    int32_t id, width, height;
  };
  const std::optional<Load> load = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = base::Split(RequireText(text, kWhere), kFieldSeparator[0]);
    return Load{RecordText::Int(RecordText::Piece(parts, 0, kWhere), kWhere),
                RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere),
                RecordText::Int(RecordText::Piece(parts, 2, kWhere), kWhere)};
  });
  if (!load) return;
  const base::Shared<NativeViewRecord> record = GetView(load->id);
  if (!record) return;
  record->SetSize(load->width, load->height);
  record->HandleLoaded();
}

void NativeViewService::OnViewEvent(const std::optional<std::string>& text, std::string_view where,
                                    void (NativeViewRecord::*raise)()) {
  const std::optional<int32_t> id = ReadMessage(where, [&] { return ViewNumber(text, where); });
  if (!id) return;
  if (const base::Shared<NativeViewRecord> record = GetView(*id)) ((*record).*raise)();
}

void NativeViewService::OnViewEvent2(std::optional<std::string> text) {
  OnViewEvent(text, "NativeViewService.OnViewEvent2", &NativeViewRecord::RaiseEvent2);
}
void NativeViewService::OnViewEvent3(std::optional<std::string> text) {
  OnViewEvent(text, "NativeViewService.OnViewEvent3", &NativeViewRecord::RaiseEvent3);
}
void NativeViewService::OnViewEvent4(std::optional<std::string> text) {
  OnViewEvent(text, "NativeViewService.OnViewEvent4", &NativeViewRecord::RaiseEvent4);
}
void NativeViewService::OnViewEvent5(std::optional<std::string> text) {
  OnViewEvent(text, "NativeViewService.OnViewEvent5", &NativeViewRecord::RaiseEvent5);
}

void NativeViewService::OnEvent1(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "NativeViewService.OnEvent1";
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = base::Split(RequireText(text, kWhere), kFieldSeparator);
    return std::make_pair(parts.front(), RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere));
  });
  if (read) Event1.Invoke(read->first, read->second);
}

void NativeViewService::OnEvent3(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "NativeViewService.OnEvent3";
  const auto number = ReadMessage(kWhere, [&] { return RecordText::Int(RequireText(text, kWhere), kWhere); });
  if (number) Event3.Invoke(*number);
}

void NativeViewService::OnEvent9(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "NativeViewService.OnEvent9";
  const auto number = ReadMessage(kWhere, [&] { return RecordText::Int(RequireText(text, kWhere), kWhere); });
  if (number) Event9.Invoke(*number);
}

void NativeViewService::OnEvent2(std::optional<std::string>) { Event2.Invoke(); }
void NativeViewService::OnEvent4(std::optional<std::string>) { Event4.Invoke(); }
void NativeViewService::OnEvent5(std::optional<std::string>) { Event5.Invoke(); }
void NativeViewService::OnEvent6(std::optional<std::string>) { Event6.Invoke(); }
void NativeViewService::OnEvent7(std::optional<std::string>) { Event7.Invoke(); }
void NativeViewService::OnEvent8(std::optional<std::string>) { Event8.Invoke(); }
void NativeViewService::OnEvent10(std::optional<std::string>) { Event10.Invoke(); }
void NativeViewService::OnEvent11(std::optional<std::string>) { Event11.Invoke(); }
void NativeViewService::OnEvent12(std::optional<std::string>) { Event12.Invoke(); }
void NativeViewService::OnEvent13(std::optional<std::string> text) { Event13.Invoke(text); }

}  // namespace mobile
