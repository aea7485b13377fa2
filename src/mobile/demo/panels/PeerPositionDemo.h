#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/BinaryStream.h"
#include "base/Describe.h"
#include "base/Ref.h"
#include "base/Shared.h"
#include "base/Text.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/ResultRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA3.h"

namespace mobile {

class PeerStartButton;
class PeerLeaveButton;
class PeerTouchPointer;

/// The peer demo: once the user has joined a room, every click drops a green marker and sends the point to
/// the other members; every point a member sends drops a red one. The start button shows once the service is
/// ready, the leave button and the pointer once the room is joined.
class PeerDemoController : public engine::Behaviour {
 public:
  static constexpr std::string_view kReadyTitle = "Signed in";
  static constexpr std::string_view kReadyPrefix = "Signed in as ";
  static constexpr std::string_view kReadySeparator = " / ";
  static constexpr std::string_view kLeftMessage = "A member left; the room is closed";
  static constexpr std::string_view kJoinFailedTitle = "Could not join";
  static constexpr std::string_view kJoinedTitle = "Joined";
  static constexpr std::string_view kJoinedPrefix = "Joined with status ";
  static constexpr std::string_view kNotJoinedTitle = "Not joined";
  static constexpr std::string_view kNotJoinedPrefix = "The room answered status ";
  static constexpr std::string_view kJoinedLog = "Peer demo: joined, sending the join message";

  static void Describe(base::TypeBuilder<PeerDemoController>& type);

  /// The controller that started last; null before, or once it is gone.
  static base::Ref<PeerDemoController>& Instance();

  void OnStartup();
  /// A green marker at the point.
  void SpawnLocalMarker(engine::Vector3 position);
  /// A red marker at the point.
  void SpawnRemoteMarker(engine::Vector3 position);
  /// Back to ready: the start button only, and no markers.
  void ResetScene();

  void OnServiceReady(const base::Shared<CodeMessageResultList>& result);
  void OnPeerStatus(const base::Shared<ServiceRecordB4>& peer, RoomMemberStatus code,
                    const base::Shared<ServiceRoomRecord>& state);
  void OnJoinResult(const base::Shared<RoomArgs>& result);
  void OnJoinOutcome(const base::Shared<ServiceRoomRecord>& state);

  /// Cloned for every marker; it must carry a renderer, which may be disabled.
  base::Ref<engine::GameObject> MarkerPrefab;
  base::Ref<PeerLeaveButton> LeaveButton;
  base::Ref<PeerStartButton> StartButton;
  base::Ref<PeerTouchPointer> Pointer;
  std::vector<base::Ref<engine::GameObject>> Markers;

 private:
  void Awake() override { OnStartup(); }
  void SpawnMarker(engine::Vector3 position, engine::Color color);
};

/// A screen-sized immediate-mode button of the peer demo: it works out its place when it wakes and draws
/// itself in each GUI pass.
class PeerRoomButton : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<PeerRoomButton>& type);

  virtual void OnStartup() = 0;
  virtual void DrawGui() = 0;

  float Width = 0;
  float Height = 0;
  engine::Rect Place;

 private:
  void Awake() override { OnStartup(); }
  void OnGUI() override { DrawGui(); }
};

/// A button in the middle of the screen that asks for a room of two.
class PeerStartButton : public PeerRoomButton {
 public:
  static constexpr std::string_view kLabel = "Join a room";
  static constexpr std::string_view kVariant = "peer-demo";

  static void Describe(base::TypeBuilder<PeerStartButton>& type);

  void OnStartup() override;
  void DrawGui() override;
};

/// A button near the top left that leaves the room.
class PeerLeaveButton : public PeerRoomButton {
 public:
  static constexpr std::string_view kLabel = "Leave the room";

  static void Describe(base::TypeBuilder<PeerLeaveButton>& type);

  void OnStartup() override;
  void DrawGui() override;
};

/// Turns clicks into local markers and position messages, and received positions into remote markers. The
/// message subscription is made at start-up and holds while the pointer is disabled.
class PeerTouchPointer : public engine::Behaviour {
 public:
  static constexpr std::string_view kOtherKindPrefix = "Peer demo: a message of kind ";
  static constexpr std::string_view kPositionLog = "Peer demo: a position arrived";

  static void Describe(base::TypeBuilder<PeerTouchPointer>& type);

  void OnStartup();
  void OnFrame();
  /// A message too short for its kind, or whose point is not finite, is one warning and no marker.
  void OnMessage(const base::Shared<ServiceRecordB4>& sender, const base::Bytes& bytes);

 private:
  void Awake() override { OnStartup(); }
  void Update() override { OnFrame(); }
};

/// A message to the room's members: its kind, then its values, little-endian.
class PeerMessage {
 public:
  PeerMessage() = default;
  PeerMessage(const PeerMessage&) = delete;
  PeerMessage& operator=(const PeerMessage&) = delete;
  virtual ~PeerMessage() = default;

  virtual int32_t Kind() const = 0;

  /// Starts the message with its kind.
  void Begin();
  void WriteInt(int32_t value);
  void WriteFloat(float value);
  base::Bytes ToBytes() const;
  /// Hands the bytes to every member of the room.
  void Send() const;

 private:
  base::BinaryWriter writer{std::endian::little};
};

/// Kind 1: a point in world coordinates, 12 bytes.
class PeerPositionMessage : public PeerMessage {
 public:
  static constexpr int32_t kKind = 1;

  PeerPositionMessage(float x, float y);
  int32_t Kind() const override { return kKind; }
};

/// Kind 2: sent on joining, 8 bytes.
class PeerJoinMessage : public PeerMessage {
 public:
  static constexpr int32_t kKind = 2;
  static constexpr float kMarker = 1.1f;

  PeerJoinMessage();
  int32_t Kind() const override { return kKind; }
};

/// Reads a received message from the start, four bytes at a time. Reading past the end throws `FormatError`.
class PeerMessageReader {
 public:
  explicit PeerMessageReader(base::BytesView bytes) : bytes(bytes) {}

  int32_t ReadInt();
  float ReadFloat();
  int32_t Position() const { return position; }
  size_t Remaining() const { return bytes.size() - static_cast<size_t>(position); }

 private:
  base::BytesView Take();

  base::BytesView bytes;
  int32_t position = 0;
};

namespace PeerMessageSender {
/// What `PeerMessage::Send` does, for the given message.
void Send(const PeerMessage& message);
}  // namespace PeerMessageSender

}  // namespace mobile
