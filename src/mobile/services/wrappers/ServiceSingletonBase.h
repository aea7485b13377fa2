#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Uri.h"
#include "util/Singletons.h"

namespace mobile {

/// A result of two texts, of which the first, when there is one, is an address.
class ServiceUriPair {
 public:
  /// Throws `FormatError` for a first text that is no absolute address.
  ServiceUriPair(std::string first, std::string second);

  /// True when the first text is the empty text, whatever the second.
  static bool IsEmpty(const ServiceUriPair& pair) { return pair.first.empty(); }

  /// None for the empty first text.
  std::optional<base::Uri> address;
  std::string first;
  std::string second;
};

/// A result of one text, which, when there is one, is an address.
class ServiceUriText {
 public:
  /// Throws `FormatError` for a text that is no absolute address.
  explicit ServiceUriText(std::string text);

  static bool IsEmpty(const ServiceUriText& result) { return result.text.empty(); }

  /// None for the empty text.
  std::optional<base::Uri> address;
  std::string text;
};

/// The phone's results of the game's start: five plain signals, a pair of texts and a text, each raised to
/// its own event, and the results that waited for the game, which the phone keeps and that can be asked for.
/// A pair or text that does not read gives one warning and raises nothing.
class ServiceSingletonBase : public util::PluginMonoSingleton<ServiceSingletonBase> {
 public:
  static void Describe(base::TypeBuilder<ServiceSingletonBase>& type);

  static base::Event<>& FirstEvent();
  static base::Event<>& SecondEvent();
  static base::Event<>& ThirdEvent();
  static base::Event<>& FourthEvent();
  static base::Event<>& FifthEvent();
  static base::Event<const ServiceUriPair&>& PairEvent();
  static base::Event<const ServiceUriText&>& TextEvent();

  /// Makes sure of the service and switches it on.
  static void Enable();
  /// The phone keeps no result here: both texts are empty.
  static ServiceUriPair PendingPair();
  /// The empty text.
  static ServiceUriText PendingText();

  void Awake() override;

  void OnFirst();
  void OnSecond();
  void OnThird();
  void OnFourth();
  void OnFifth();
  /// "first|second".
  void OnPair(std::optional<std::string> text);
  void OnText(std::optional<std::string> text);
};

}  // namespace mobile
