#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Ref.h"
#include "base/Shared.h"
#include "base/Text.h"
#include "engine/render/Texture.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

namespace mobile {

/// A new texture of the picture's size, loaded from the bytes; bytes that are no picture leave it 1 by 1 and
/// clear, as the engine's image load does.
engine::Texture2D& TextureFromImageBytes(base::BytesView bytes);

/// Textures decoded from the phone's pictures. They belong to the listeners: nothing here destroys them.
class ReceivedImages {
 public:
  std::vector<base::Ref<engine::Texture2D>> textures;
};

/// A payload from the phone: its bytes and the Base64 text they came in.
class ServiceDataRecord {
 public:
  static constexpr std::string_view kInitialText = "no data";
  /// Throws `FormatError` for a text that is no Base64. The empty text gives no bytes and the initial text.
  explicit ServiceDataRecord(std::string_view base64);

  /// Nothing for the empty text.
  std::optional<base::Bytes> data;
  std::string text{kInitialText};
};

class NamedData {
 public:
  /// Throws `FormatError` for a text that is no Base64.
  NamedData(std::string_view base64, std::string name);

  std::string name;
  base::Bytes data;
};

class TextRecord {
 public:
  /// Nothing for no text.
  explicit TextRecord(std::optional<std::string> text) : text(std::move(text)) {}
  std::optional<std::string> text;
};

/// A named payload, or the error that came instead (no payload then).
class DataResult : public CodeMessageResultList {
 public:
  using CodeMessageResultList::CodeMessageResultList;
  std::optional<NamedData> payload;
};

/// Turns the phone's pictures, Base64 texts joined by the record separator and closed by the end marker or
/// not, into textures. Bytes that are no picture still give a (1 by 1) texture; a text that is no Base64 is
/// one warning, makes no texture and raises nothing.
class ServiceWrapperB11 : public util::PluginMonoSingleton<ServiceWrapperB11> {
 public:
  static void Describe(base::TypeBuilder<ServiceWrapperB11>& type);
  static base::Event<const ReceivedImages&>& ImagesEvent();

  void Awake() override;
  void OnImages(std::optional<std::string> text);
  /// Asks the phone for pictures; its part is absent here.
  void RequestImages();
};

/// Passes one payload and an operation's outcome from the phone.
class ServiceWrapperB10 : public util::PluginMonoSingleton<ServiceWrapperB10> {
 public:
  /// The outcome text of a success; any other text is a failure.
  static constexpr std::string_view kSuccessMarker = "#ok";

  static void Describe(base::TypeBuilder<ServiceWrapperB10>& type);
  static base::Event<const ServiceDataRecord&>& DataEvent();
  static base::Event<const CodeMessageResultList&>& ResultEvent();

  void Awake() override;
  void OnData(std::optional<std::string> text);
  void OnResult(std::optional<std::string> text);
  /// Requests whose answers arrive above; the phone's part is absent here.
  void RequestData();
  void SendData(base::BytesView data);
};

/// Hands a named payload ("name|Base64") to one callback, and plain texts to an event. A payload that comes
/// before a callback is set reaches nobody.
class DataTextReceiver : public util::PluginMonoSingleton<DataTextReceiver> {
 public:
  static void Describe(base::TypeBuilder<DataTextReceiver>& type);
  static base::Event<const TextRecord&>& TextEvent();

  /// Replaces the callback that was set before.
  void SetDataCallback(base::Callback<const DataResult&> callback);

  void Awake() override;
  void OnData(std::optional<std::string> text);
  void OnDataFailed(std::optional<std::string> text);
  void OnText(std::optional<std::string> text);
};

}  // namespace mobile
