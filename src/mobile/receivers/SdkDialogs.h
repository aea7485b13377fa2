#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/scene/Behaviour.h"

namespace mobile {

/// The button a native dialog reports: 0 and 1 for the two-button dialog, 2 to 4 for the three-button one, 5
/// for the message dialog's button or for any dialog closed.
enum class SdkDialogResult : int32_t {
  First = 0,
  Second = 1,
  LinkButton = 2,
  SecondOfThree = 3,
  ThirdOfThree = 4,
  Closed = 5,
};

/// A native dialog that answers once: its answer raises `ButtonPressed` and removes its object.
class SdkDialogBase : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "SdkDialog";

  static void Describe(base::TypeBuilder<SdkDialogBase>& type);

  void RaiseButtonPressed(SdkDialogResult value) { ButtonPressed.Invoke(value); }
  /// The dialog was closed.
  void OnClosed();

  std::optional<std::string> Title;
  std::optional<std::string> Message;
  base::Event<SdkDialogResult> ButtonPressed;

 protected:
  /// Reads a button number of 16 bits, or warns naming `where` and gives none.
  static std::optional<int32_t> ReadButton(const std::optional<std::string>& text, std::string_view where);
  void Finish();
};

class SdkMessageDialog : public SdkDialogBase {
 public:
  static constexpr std::string_view kDefaultButton = "OK";

  static void Describe(base::TypeBuilder<SdkMessageDialog>& type);

  static SdkMessageDialog& Create(std::optional<std::string> title, std::optional<std::string> message);
  static SdkMessageDialog& Create(std::optional<std::string> title, std::optional<std::string> message,
                                  int32_t style);
  static SdkMessageDialog& Create(std::optional<std::string> title, std::optional<std::string> message,
                                  std::optional<std::string> button);
  static SdkMessageDialog& Create(std::optional<std::string> title, std::optional<std::string> message,
                                  std::optional<std::string> button, int32_t style);

  void Show();
  void Show(int32_t style);
  void OnButton();

  std::optional<std::string> ButtonText;
};

class SdkTwoButtonDialog : public SdkDialogBase {
 public:
  static constexpr std::string_view kDefaultFirst = "OK";
  static constexpr std::string_view kDefaultSecond = "Cancel";

  static void Describe(base::TypeBuilder<SdkTwoButtonDialog>& type);

  static SdkTwoButtonDialog& Create(std::optional<std::string> title, std::optional<std::string> message);
  static SdkTwoButtonDialog& Create(std::optional<std::string> title, std::optional<std::string> message,
                                    int32_t style);
  static SdkTwoButtonDialog& Create(std::optional<std::string> title, std::optional<std::string> message,
                                    std::optional<std::string> first, std::optional<std::string> second);
  static SdkTwoButtonDialog& Create(std::optional<std::string> title, std::optional<std::string> message,
                                    std::optional<std::string> first, std::optional<std::string> second,
                                    int32_t style);

  void Show();
  void Show(int32_t style);
  /// The pressed button's number; a text that is none is one warning. The dialog goes in every case.
  void OnButton(std::optional<std::string> text);

  std::optional<std::string> FirstButtonText;
  std::optional<std::string> SecondButtonText;
};

class SdkThreeButtonDialog : public SdkDialogBase {
 public:
  static constexpr std::string_view kObjectName = "SdkLinkDialog";
  static constexpr std::string_view kDefaultFirst = "Open";
  static constexpr std::string_view kDefaultSecond = "Later";
  static constexpr std::string_view kDefaultThird = "Never";

  static void Describe(base::TypeBuilder<SdkThreeButtonDialog>& type);

  static SdkThreeButtonDialog& Create(std::optional<std::string> title, std::optional<std::string> message,
                                      std::optional<std::string> link);
  static SdkThreeButtonDialog& Create(std::optional<std::string> title, std::optional<std::string> message,
                                      std::optional<std::string> link, int32_t style);
  static SdkThreeButtonDialog& Create(std::optional<std::string> title, std::optional<std::string> message,
                                      std::optional<std::string> link, std::optional<std::string> first,
                                      std::optional<std::string> second, std::optional<std::string> third);
  static SdkThreeButtonDialog& Create(std::optional<std::string> title, std::optional<std::string> message,
                                      std::optional<std::string> link, std::optional<std::string> first,
                                      std::optional<std::string> second, std::optional<std::string> third,
                                      int32_t style);

  void Show();
  void Show(int32_t style);
  /// The first button hands the link to the native side before the event.
  void OnButton(std::optional<std::string> text);

  std::optional<std::string> FirstButtonText;
  std::optional<std::string> SecondButtonText;
  std::optional<std::string> ThirdButtonText;
  std::optional<std::string> LinkText;
};

}  // namespace mobile
