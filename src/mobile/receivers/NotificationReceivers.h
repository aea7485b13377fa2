#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Uri.h"
#include "mobile/records/LinkWithTextRecord.h"
#include "mobile/records/NotificationRecords.h"
#include "util/Singletons.h"

namespace mobile {

/// An address the native side opened the game with; empty when it sent none.
class UrlRecord {
 public:
  /// Throws `FormatError` for a text that is not empty and no absolute address.
  explicit UrlRecord(std::string url);

  /// None for an empty url.
  const std::optional<base::Uri>& Link() const { return link; }
  const std::string& Url() const { return url; }
  bool IsEmpty() const { return url.empty(); }
  /// Throws `StateError` without a link.
  const std::string& Host() const;

 private:
  std::optional<base::Uri> link;
  std::string url;
};

/// Turns the native side's one-way notices and the links it opens the game with into static events.
class LinkEventReceiver : public util::PluginMonoSingleton<LinkEventReceiver> {
 public:
  static void Describe(base::TypeBuilder<LinkEventReceiver>& type);

  static base::Event<>& NoticeA();
  static base::Event<>& NoticeB();
  static base::Event<>& NoticeC();
  static base::Event<>& NoticeD();
  /// Also raised when the receiver is torn down, after which no receiver is made again in this world.
  static base::Event<>& NoticeE();
  static base::Event<const LinkWithTextRecord&>& LinkWithTextReceived();
  static base::Event<const UrlRecord&>& LinkReceived();

  static void Activate();
  static UrlRecord EmptyUrlRecord();
  static LinkWithTextRecord EmptyLinkWithTextRecord();
  static NotificationRequest EmptyNotificationRequest();

  void Awake() override;
  void OnDestroy() override;

  void OnNoticeA();
  void OnNoticeB();
  void OnNoticeC();
  void OnNoticeD();
  void OnNoticeE();
  void OnLink(std::optional<std::string> text);
  /// "url|text"; further pieces are ignored.
  void OnLinkWithText(std::optional<std::string> text);
};

class SizeRecord {
 public:
  SizeRecord(float width, float height) : width(width), height(height) {}
  float Width() const { return width; }
  float Height() const { return height; }

 private:
  float width;
  float height;
};

/// Follows an element the native side lays over the screen: shown, hidden, resized and given text. Sizes
/// count only while it is shown.
class OverlayEventReceiver : public util::PluginMonoSingleton<OverlayEventReceiver> {
 public:
  static void Describe(base::TypeBuilder<OverlayEventReceiver>& type);

  static bool IsVisible();
  /// Empty on this platform.
  static std::string CurrentText();

  void Awake() override;
  void OnShown();
  void OnHidden();
  /// "width|height" as decimal numbers.
  void OnSizeChanged(std::optional<std::string> text);
  void OnTextChanged(std::optional<std::string> text);

  base::Event<> Shown;
  base::Event<> Hidden;
  base::Event<const SizeRecord&> SizeChanged;
  base::Event<const std::string&> TextChanged;
};

}  // namespace mobile
