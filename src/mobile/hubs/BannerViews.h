#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "util/Singletons.h"

namespace mobile {

/// The view gravity of an anchor 0-8 (top left, top centre, top right, centre left, centre, centre right,
/// bottom left, bottom centre, bottom right); top for any other value.
int32_t AnchorGravity(int32_t position);

/// The proxy of one native banner, which the phone draws over the game at one of nine anchors.
class BannerView : public base::SharedObject {
 public:
  /// A new banner with the next number, created on the native side and kept by the registry.
  static base::Shared<BannerView> Create(std::optional<std::string> unitId, int32_t kindA, int32_t kindB);
  /// The next banner number; numbers start at 1 and are never reused.
  static int32_t NextId();

  /// Stores any value; an anchor out of range is sent as top.
  void SetPosition(int32_t position);
  void SetSize(int32_t width, int32_t height);
  void Show();
  /// Tells the native side; the banner stays in the registry and can be shown again.
  void Destroy();
  void Refresh();
  int32_t Gravity() const { return AnchorGravity(position); }
  void RaiseCallback() { Callback.Invoke(); }

  int32_t Id() const { return id; }
  int32_t Position() const { return position; }
  int32_t Width() const { return width; }
  int32_t Height() const { return height; }
  bool Visible() const { return visible; }

  /// Raised when the native side notifies this banner.
  base::Event<> Callback;

 private:
  template <class T, class... Args>
  friend base::Shared<T> base::MakeShared(Args&&... args);
  BannerView() = default;

  int32_t id = 0;
  int32_t position = 4;
  int32_t width = 0;
  int32_t height = 0;
  bool visible = true;
};

/// Keeps every banner ever made, shows the visible ones again on resume, and routes the native side's
/// notifications to them by number.
class BannerRegistry : public util::PluginMonoSingleton<BannerRegistry> {
 public:
  static constexpr std::string_view kResumeLine = "Banners refreshed after resume";
  static void Describe(base::TypeBuilder<BannerRegistry>& type);

  void Awake() override;
  void Add(base::Shared<BannerView> view) { views.push_back(std::move(view)); }
  const std::vector<base::Shared<BannerView>>& Views() const { return views; }
  void OnApplicationPause(bool paused) override;
  /// The number of the banner to notify; no text is 0.
  void OnViewMessage(std::optional<std::string> text);

 private:
  std::vector<base::Shared<BannerView>> views;
};

/// The proxy of one view of the native view service. Only the service makes records.
class NativeViewRecord : public base::SharedObject {
 public:
  using Handler = base::Callback<NativeViewRecord&>;

  /// Created anchored, or at coordinates (anchor 0); each makes its native create call.
  NativeViewRecord(int32_t position, int32_t kind, int32_t id);
  NativeViewRecord(int32_t x, int32_t y, int32_t kind, int32_t id);

  void Show();
  void Hide();
  void Pause();
  void Resume();
  void Refresh();
  void SetPosition(int32_t position);
  void MoveTo(int32_t x, int32_t y);
  void SetSize(int32_t newWidth, int32_t newHeight);
  /// A view not loaded yet is destroyed when its load is reported.
  void RequestDestroy();
  /// The load report: a pending destroy, or loaded, shown on its first load when allowed, and `OnLoaded`.
  void HandleLoaded();
  void RaiseEvent2() { Raise(OnEvent2); }
  void RaiseEvent3() { Raise(OnEvent3); }
  void RaiseEvent4() { Raise(OnEvent4); }
  void RaiseEvent5() { Raise(OnEvent5); }
  int32_t Gravity() const { return AnchorGravity(position); }

  int32_t Id() const { return id; }
  int32_t Kind() const { return kind; }
  int32_t Position() const { return position; }
  bool Loaded() const { return loaded; }
  bool Shown() const { return shown; }
  bool ShowOnLoad() const { return showOnLoad; }
  bool DestroyRequested() const { return destroyRequested; }
  bool AutoShow() const { return autoShow; }
  void SetAutoShow(bool value) { autoShow = value; }
  int32_t Width() const { return width; }
  int32_t Height() const { return height; }

  Handler OnLoaded;
  Handler OnEvent2;
  Handler OnEvent3;
  Handler OnEvent4;
  Handler OnEvent5;

 private:
  void Raise(const Handler& handler) {
    if (handler) handler(*this);
  }

  int32_t id;
  int32_t kind;
  int32_t position = 0;
  bool loaded = false;
  bool shown = false;
  bool showOnLoad = true;
  bool destroyRequested = false;
  bool autoShow = true;
  int32_t width = 0;
  int32_t height = 0;
};

/// The next view number of the view service; numbers start at 1 and are never reused.
namespace NativeViewIds {
int32_t Next();
}

/// The native view service: its views by number, its settings and commands, and the messages the native side
/// sends about them. Commands before `Initialize` only warn.
class NativeViewService : public util::PluginMonoSingleton<NativeViewService> {
 public:
  static constexpr std::string_view kInitialisedWarning = "The view service is initialised already";
  static constexpr std::string_view kCreateWarning = "Views can be made only after the view service starts";
  static constexpr std::string_view kUnknownViewPrefix = "The view service has no view ";
  static constexpr std::string_view kUnknownViewSuffix = " to report on";
  static constexpr std::string_view kTextAWarning =
      "The view service takes the first text only after it starts";
  static constexpr std::string_view kWarningW1 = "The view service takes texts only after it starts";
  static constexpr std::string_view kNumbersWarning = "The view service takes numbers only after it starts";
  static constexpr std::string_view kNumberWarning = "The view service takes a number only after it starts";
  static constexpr std::string_view kFlagWarning = "The view service takes its flag only after it starts";
  static constexpr std::string_view kCallAWarning =
      "The view service runs the first command only after it starts";
  static constexpr std::string_view kCallBWarning =
      "The view service runs the second command only after it starts";
  static constexpr std::string_view kCallCWarning =
      "The view service runs the third command only after it starts";
  static constexpr std::string_view kWarningW2 = "The view service answers values only after it starts";
  static constexpr std::string_view kCallD2Warning = "The view service reads its value only after it starts";

  static void Describe(base::TypeBuilder<NativeViewService>& type);

  void Awake() override;
  void OnApplicationPause(bool paused) override;

  void Initialize(const std::optional<std::string>& key);
  void Initialize(const std::optional<std::string>& key, const std::optional<std::string>& text2);
  void SetText1(std::optional<std::string> text);
  void SetText2(std::optional<std::string> text);
  void SetText3(std::optional<std::string> text);
  bool Initialised() const { return initialised; }
  const std::optional<std::string>& Text1() const { return text1; }
  const std::optional<std::string>& Text2() const { return text2; }
  const std::optional<std::string>& Text3() const { return text3; }

  void SendTextA(std::optional<std::string> text);
  void SendTextB(std::optional<std::string> text);
  /// Joined with the field separator; throws `ArgumentError` for a text that holds it.
  void SendTextList(const std::vector<std::string>& texts);
  void SendNumbers(int32_t number1, int32_t number2, int32_t number3);
  void SendNumber(int32_t number);
  void SendFlag(bool flag);
  void CallA();
  void CallB();
  void CallC();
  void CallD();
  void CallD2();
  void CallE();
  void SendNumberUnchecked(int32_t number);

  /// Nothing before `Initialize`.
  base::Shared<NativeViewRecord> CreateView(int32_t position, int32_t kind);
  base::Shared<NativeViewRecord> CreateViewAt(int32_t x, int32_t y, int32_t kind);
  /// A view not loaded yet stays, and is destroyed when its load is reported.
  void DestroyView(int32_t id);
  /// Nothing, with a warning, for an unknown number.
  base::Shared<NativeViewRecord> GetView(int32_t id);
  std::vector<base::Shared<NativeViewRecord>> GetAllViews() const;

  // The native side's messages.
  void OnViewLoaded(std::optional<std::string> text);
  void OnViewEvent2(std::optional<std::string> text);
  void OnViewEvent3(std::optional<std::string> text);
  void OnViewEvent4(std::optional<std::string> text);
  void OnViewEvent5(std::optional<std::string> text);
  void OnEvent1(std::optional<std::string> text);
  void OnEvent2(std::optional<std::string> text);
  void OnEvent3(std::optional<std::string> text);
  void OnEvent4(std::optional<std::string> text);
  void OnEvent5(std::optional<std::string> text);
  void OnEvent6(std::optional<std::string> text);
  void OnEvent7(std::optional<std::string> text);
  void OnEvent8(std::optional<std::string> text);
  void OnEvent9(std::optional<std::string> text);
  void OnEvent10(std::optional<std::string> text);
  void OnEvent11(std::optional<std::string> text);
  void OnEvent12(std::optional<std::string> text);
  void OnEvent13(std::optional<std::string> text);

  base::Event<const std::string&, int32_t> Event1;
  base::Event<> Event2;
  base::Event<int32_t> Event3;
  base::Event<> Event4;
  base::Event<> Event5;
  base::Event<> Event6;
  base::Event<> Event7;
  base::Event<> Event8;
  base::Event<int32_t> Event9;
  base::Event<> Event10;
  base::Event<> Event11;
  base::Event<> Event12;
  base::Event<const std::optional<std::string>&> Event13;

 private:
  bool Guard(std::string_view warning) const;
  /// Before the service starts only warns; else files the record that `make` builds for the next id.
  template <class Make>
  base::Shared<NativeViewRecord> AddView(Make make);
  void OnViewEvent(const std::optional<std::string>& text, std::string_view where,
                   void (NativeViewRecord::*raise)());

  bool initialised = false;
  std::optional<std::map<int32_t, base::Shared<NativeViewRecord>>> views;
  std::optional<std::string> text1;
  std::optional<std::string> text2;
  std::optional<std::string> text3;
};

/// The view service's shared instance, fetched once and kept.
namespace SdkMainObject {
base::Ref<NativeViewService> Instance();
}

}  // namespace mobile
