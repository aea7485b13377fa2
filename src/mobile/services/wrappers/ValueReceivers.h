#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

namespace mobile {

class ValueResultA : public CodeMessageResultList {
 public:
  explicit ValueResultA(int32_t value) : value(value) {}
  int32_t value = 0;
};

/// A number, or the error that came instead (the number is then 0).
class ValueResultB : public CodeMessageResultList {
 public:
  explicit ValueResultB(int32_t value) : value(value) {}
  /// Throws as `CodeMessageResult::Parse` does.
  explicit ValueResultB(std::string_view errorText);
  int32_t value = 0;
};

/// A text, or the error that came instead (the text is then empty).
class TextResult : public CodeMessageResultList {
 public:
  TextResult() = default;
  explicit TextResult(std::string_view errorText);
  std::string text;
};

/// Passes the phone's numbers and texts to listeners. No text reads as 0; a number that does not read is one
/// warning and raises nothing.
class ValueResultReceiver : public util::PluginMonoSingleton<ValueResultReceiver> {
 public:
  static void Describe(base::TypeBuilder<ValueResultReceiver>& type);

  static base::Event<const ValueResultA&>& ValueEventA();
  static base::Event<const ValueResultB&>& ValueEventB();
  static base::Event<const TextResult&>& TextResultEvent();
  /// The phone's current text; none here.
  static std::optional<std::string> CurrentText() { return std::nullopt; }

  void Awake() override;

  void OnValueA(std::optional<std::string> text);
  void OnValueB(std::optional<std::string> text);
  void OnValueBFailed(std::optional<std::string> text);
  void OnText(std::optional<std::string> text);
  void OnTextFailed(std::optional<std::string> text);

  /// Requests whose answers arrive above; the phone's part is absent here.
  void RequestValueA();
  void RequestValueB();
  void RequestText();
};

/// The state the phone reports, passed on unchanged whatever its number.
enum class ReceiverState : int32_t { Unknown = 0 };

/// Passes the phone's state reports to the listeners of its own event.
class StateValueReceiver : public util::PluginMonoSingleton<StateValueReceiver> {
 public:
  static void Describe(base::TypeBuilder<StateValueReceiver>& type);

  void Awake() override;
  void OnState(std::optional<std::string> text);

  base::Event<ReceiverState> stateChanged;
};

/// A service of the phone that does nothing here.
class IdleServiceBehaviour : public util::PluginMonoSingleton<IdleServiceBehaviour> {
 public:
  static void Describe(base::TypeBuilder<IdleServiceBehaviour>& type);

  void Awake() override;
  void OpenSession();
  void CloseSession();
};

}  // namespace mobile
