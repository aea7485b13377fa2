#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "mobile/records/CodeMessageResult.h"

// The players and named values that the game service reports, and the requests that name them.
namespace mobile {

/// The two sizes a player's image comes in. Their names are part of the image cache's keys.
enum class ImageSize : int32_t { Small = 0, Large = 1 };

/// A player image that arrived, or the reason it did not. `size` is the size as it was asked for.
class PlayerImageResult : public CodeMessageResultList {
 public:
  PlayerImageResult(base::Ref<engine::Texture2D> image, int32_t size) : image(std::move(image)), size(size) {}
  PlayerImageResult(base::Shared<CodeMessageResult> error, int32_t size)
      : CodeMessageResultList(std::move(error)), size(size) {}

  base::Ref<engine::Texture2D> image;
  int32_t size = 0;
};

/// One player the service has described: the local player or anyone met in scores, lists and matches. Its
/// two images are shared with every later record of the same id through a world-wide cache.
class ServiceRecordB4 : public base::SharedObject {
 public:
  /// Takes the cached images of the id, then asks for the sizes the service settings want loaded at once.
  ServiceRecordB4(std::string id, std::string nameA, std::string nameB);

  /// Raised with each image that is ready or failed.
  base::Event<const base::Shared<PlayerImageResult>&> imageLoaded;

  /// Raises `imageLoaded` at once when the image of that size is here; else asks the service for it, which
  /// does nothing on this platform. Any size other than 0 means the large one.
  void RequestImage(int32_t size);
  /// The image data as the service sends it: Base64 of a PNG or JPEG file. The empty text does nothing; a
  /// text that is not Base64 or not an image throws `FormatError` before anything changes.
  void OnImageData(int32_t size, std::string_view base64Text);
  /// Throws as `CodeMessageResult::Parse` does, raising nothing then.
  void OnImageError(int32_t size, std::string_view resultText);

  std::string ImageKey(ImageSize size) const;
  std::string SmallImageKey() const { return ImageKey(ImageSize::Small); }
  std::string LargeImageKey() const { return ImageKey(ImageSize::Large); }

  /// Null when the key was never stored.
  static base::Ref<engine::Texture2D> GetCachedImage(std::string_view key);
  static void SetCachedImage(std::string_view key, base::Ref<engine::Texture2D> texture);

  std::string id;
  /// The player's display texts, in the order the player reply of the service gives them reversed.
  std::string nameA;
  std::string nameB;
  base::Ref<engine::Texture2D> firstSizeImage;
  base::Ref<engine::Texture2D> secondSizeImage;
};

/// A player reply: the player, or the id of a player the service could not describe, with a failure.
class PlayerResult : public CodeMessageResultList {
 public:
  static constexpr std::string_view kFailureMessage = "The player could not be loaded";

  /// A failure for the player of that id.
  explicit PlayerResult(std::optional<std::string> detail);
  explicit PlayerResult(base::Shared<ServiceRecordB4> player) : player(std::move(player)) {}

  std::optional<std::string> detail;
  base::Shared<ServiceRecordB4> player;
};
using UserArgs = PlayerResult;

/// A named value with one float. When the service settings keep values locally, the number a caller reads
/// comes from the player preferences instead of `value`.
class ServiceRecordA : public base::SharedObject {
 public:
  static constexpr std::string_view kDefaultCaption = "value";

  /// The stored number when values are kept locally (0 when none is stored), else `value`.
  float GetNumber() const;

  bool active = true;
  /// The name the service knows the value by.
  std::string id;
  std::string caption = std::string(kDefaultCaption);
  std::string detail;
  float value = 0;
  /// Free for the game; the service never reads it.
  std::string note;
};

/// A named value that the service reported.
class ValueRecordResult : public CodeMessageResultList {
 public:
  explicit ValueRecordResult(base::Shared<ServiceRecordA> record) : record(std::move(record)) {}
  base::Shared<ServiceRecordA> record;
};
using NamedValueArgs = ValueRecordResult;

/// A reply that names a player and carries two numbers: "text|player id|number A|number B".
class PlayerValueRecord : public base::SharedObject {
 public:
  /// Throws `RangeError` for fewer than four fields and `FormatError` for a number that does not read.
  static base::Shared<PlayerValueRecord> Parse(std::string_view text);

  std::string text;
  /// Null for a player the service has not described.
  base::Shared<ServiceRecordB4> player;
  int32_t valueA = 0;
  int32_t valueB = 0;
};

/// An outgoing request that names players and other ids under a number from the persistent request counter.
class IdListRequest : public base::SharedObject {
 public:
  IdListRequest();

  /// Each player's id once; throws `ArgumentError` at a null player, keeping the ids added before it.
  void AddPlayers(const std::vector<base::Shared<ServiceRecordB4>>& players);
  /// Each id once; a null id is an id too.
  void AddIds(const std::vector<std::optional<std::string>>& ids);
  /// Files the request with the service under its number; throws `ArgumentError` when a request of that
  /// number is already filed.
  void Send();

  int32_t requestId = 0;
  std::vector<std::string> playerIds;
  std::vector<std::optional<std::string>> otherIds;
};
using ServiceRequestRecord = IdListRequest;

}  // namespace mobile
