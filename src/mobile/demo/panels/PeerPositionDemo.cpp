/*
 * Runs a small shared-marker demo over a room service. The controller subscribes to sign-in,
 * member and room events and switches the start button, leave button and pointer on or off as the
 * state changes. While enabled, the pointer turns a click into a green marker and a position
 * message; received bytes go through `PeerMessageReader` and come back to the controller as a red
 * marker. The two sides meet through the controller reference kept in the world state, so the
 * pointer does nothing useful until a controller has started.
 */
#include "mobile/demo/panels/PeerPositionDemo.h"

#include <cmath>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WorldState.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

// Kept per world through `WorldState`; the reference is null until a controller starts.
struct PeerDemoState {
  base::Ref<PeerDemoController> instance;
};

void Warn(std::string_view text) { ServiceLog::WriteAtLevel(ServiceLog::kWarning, text); }

}  // namespace

void PeerDemoController::Describe(base::TypeBuilder<PeerDemoController>& type) {
  type.Base<engine::Behaviour>().Field("MarkerPrefab", &PeerDemoController::MarkerPrefab);
}

base::Ref<PeerDemoController>& PeerDemoController::Instance() {
  return engine::WorldState<PeerDemoState>().instance;
}

void PeerDemoController::OnStartup() {
  // A controller that starts later replaces the earlier one here, and the pointer then spawns its
  // markers through the newer one.
  Instance() = this;
  // The handler is added before `EnsureRunner`, so a sign-in result raised from that call onwards
  // finds a listener.
  ServiceWrapperA::SignInFinished().Add({this, &PeerDemoController::OnServiceReady});
  ServiceWrapperA::EnsureRunner();
  engine::GameObject& object = GetGameObject();
  // Both buttons are created here and switched off at once; they must not be offered before
  // `ResetScene` or a join enables them.
  StartButton = object.AddComponent<PeerStartButton>();
  StartButton->SetEnabled(false);
  LeaveButton = object.AddComponent<PeerLeaveButton>();
  LeaveButton->SetEnabled(false);
  // The pointer is looked up, not added, so the scene object has to carry one. It may be null,
  // which is why each later use checks it.
  Pointer = object.GetComponent<PeerTouchPointer>();
  if (Pointer) Pointer->SetEnabled(false);
  ServiceWrapperA3::MemberStatusChanged().Add({this, &PeerDemoController::OnPeerStatus});
  ServiceWrapperA3::RoomReady().Add({this, &PeerDemoController::OnJoinResult});
}

// A null or failed result returns early and leaves the start button disabled. On success the scene
// is reset even when there is no local user to name in the popup.
void PeerDemoController::OnServiceReady(const base::Shared<CodeMessageResultList>& result) {
  if (!result || !result->IsSuccess()) return;
  if (const base::Shared<ServiceRecordB4> user = ServiceWrapperA::GetLocalUser()) {
    PlatformDialogs::ShowMessage(
        kReadyTitle, std::string(kReadyPrefix) + user->id + std::string(kReadySeparator) + user->nameA);
  }
  ResetScene();
}

// Code 2 ends the session: the room is left first, then the markers go and the start button
// returns. Any other code is judged by the room's state in `OnJoinOutcome`, the same path a
// successful join result takes.
void PeerDemoController::OnPeerStatus(const base::Shared<ServiceRecordB4>&, RoomMemberStatus code,
                                      const base::Shared<ServiceRoomRecord>& state) {
  if (static_cast<int32_t>(code) == 2) {
    PlatformDialogs::ShowMessage(PeerLeaveButton::kLabel, kLeftMessage);
    ServiceWrapperA3::Instance()->LeaveRoom();
    ResetScene();
    return;
  }
  OnJoinOutcome(state);
}

void PeerDemoController::OnJoinResult(const base::Shared<RoomArgs>& result) {
  if (!result) return;
  if (result->IsSuccess()) {
    OnJoinOutcome(result->room);
  } else {
    PlatformDialogs::ShowMessage(kJoinFailedTitle, result->Error()->Message());
  }
}

// State 0 alone counts as joined. With state 3, for example, the popup reads "The room answered
// status 3" and the buttons and pointer stay as they were; a null record changes nothing at all.
void PeerDemoController::OnJoinOutcome(const base::Shared<ServiceRoomRecord>& state) {
  if (!state) return;
  const std::string status = std::to_string(state->state);
  if (state->state != 0) {
    PlatformDialogs::ShowMessage(kNotJoinedTitle, std::string(kNotJoinedPrefix) + status);
    return;
  }
  PlatformDialogs::ShowMessage(kJoinedTitle, std::string(kJoinedPrefix) + status);
  if (Pointer) Pointer->SetEnabled(true);
  if (StartButton) StartButton->SetEnabled(false);
  if (LeaveButton) LeaveButton->SetEnabled(true);
  ServiceLog::Write(std::string(kJoinedLog));
  // The constructor has already written the bytes, so the temporary can be sent at once; it lives
  // until the end of this statement.
  PeerJoinMessage().Send();
}

void PeerDemoController::ResetScene() {
  if (StartButton) StartButton->SetEnabled(true);
  if (Pointer) Pointer->SetEnabled(false);
  if (LeaveButton) LeaveButton->SetEnabled(false);
  // A marker may have been destroyed elsewhere, so its reference is tested first. The list is then
  // cleared, which keeps markers of one room from being carried into the next.
  for (const base::Ref<engine::GameObject>& marker : Markers) {
    if (marker) engine::Destroy(marker);
  }
  Markers.clear();
}

void PeerDemoController::SpawnLocalMarker(engine::Vector3 position) { SpawnMarker(position, {0, 1, 0, 1}); }

void PeerDemoController::SpawnRemoteMarker(engine::Vector3 position) { SpawnMarker(position, {1, 0, 0, 1}); }

// Adds a marker to `Markers` only once it is fully set up, so `ResetScene` can remove it later.
// Without a prefab nothing is created; a clone without a renderer is destroyed again, so no
// unusable object stays in the scene.
void PeerDemoController::SpawnMarker(engine::Vector3 position, engine::Color color) {
  if (!MarkerPrefab) {
    Warn("Peer demo: the scene gives no marker to copy");
    return;
  }
  engine::GameObject& clone = engine::Instantiate(*MarkerPrefab);
  clone.GetTransform().SetPosition(position);
  const base::Ref<engine::Renderer> renderer = clone.GetComponent<engine::Renderer>();
  if (!renderer) {
    Warn("Peer demo: the marker has no renderer");
    engine::Destroy(clone);
    return;
  }
  renderer->SetEnabled(true);
  // The clone gets its own copy of the material before the colour is set. Colouring the shared one
  // would also tint the prefab and whatever else uses it, so these two lines must stay in this
  // order.
  renderer->SetMaterial(engine::Material::Copy(renderer->SharedMaterial()));
  renderer->SharedMaterial().SetColor(color);
  Markers.push_back(clone);
}

void PeerRoomButton::Describe(base::TypeBuilder<PeerRoomButton>& type) { type.Base<engine::Behaviour>(); }

void PeerStartButton::Describe(base::TypeBuilder<PeerStartButton>& type) { type.Base<PeerRoomButton>(); }

// Takes a fifth of the screen's width and a tenth of its height, then halves the space left over.
// A 1000 by 500 screen gives a 200 by 50 button at (400, 225). The size is not worked out again if
// the screen changes later.
void PeerStartButton::OnStartup() {
  const float screenWidth = static_cast<float>(engine::Screen::Width());
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  Width = screenWidth * 0.2f;
  Height = screenHeight * 0.1f;
  Place = {(screenWidth - Width) * 0.5f, (screenHeight - Height) * 0.5f, Width, Height};
}

void PeerStartButton::DrawGui() {
  if (engine::GUI::Button(Place, kLabel)) ServiceWrapperA3::Instance()->RequestRoom(2, 2, kVariant, 0);
}

void PeerLeaveButton::Describe(base::TypeBuilder<PeerLeaveButton>& type) { type.Base<PeerRoomButton>(); }

// The margin is a tenth of the button's own size: on a 1000 by 500 screen the button is 200 by 50
// and sits at (20, 5).
void PeerLeaveButton::OnStartup() {
  Width = static_cast<float>(engine::Screen::Width()) * 0.2f;
  Height = static_cast<float>(engine::Screen::Height()) * 0.1f;
  Place = {Width * 0.1f, Height * 0.1f, Width, Height};
}

void PeerLeaveButton::DrawGui() {
  if (engine::GUI::Button(Place, kLabel)) ServiceWrapperA3::Instance()->LeaveRoom();
}

void PeerTouchPointer::Describe(base::TypeBuilder<PeerTouchPointer>& type) { type.Base<engine::Behaviour>(); }

void PeerTouchPointer::OnStartup() {
  ServiceWrapperA3::DataReceived().Add({this, &PeerTouchPointer::OnMessage});
}

// Acts on the frame in which the button goes down, not while it is held. Without a main camera or
// a controller the click is dropped whole, so a point is not sent without its local marker.
void PeerTouchPointer::OnFrame() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  const base::Ref<engine::Camera> camera = engine::Camera::Main();
  const base::Ref<PeerDemoController> controller = PeerDemoController::Instance();
  if (!camera || !controller) return;
  const engine::Vector2 mouse = engine::Input::MousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
  // The depth from the camera is discarded and 1 used instead. The message carries just x and y,
  // and `OnMessage` fills in the same depth, so both sides place the marker at the same point.
  controller->SpawnLocalMarker({world.x, world.y, 1.0f});
  PeerPositionMessage(world.x, world.y).Send();
}

// Checks the remaining length before each group of reads, since the reader throws past the end. A
// 12-byte position leaves 8 bytes after its kind and passes; a 10-byte one leaves 6 and is
// refused. A join message has another kind, so it is logged and goes no further.
void PeerTouchPointer::OnMessage(const base::Shared<ServiceRecordB4>&, const base::Bytes& bytes) {
  PeerMessageReader reader(bytes);
  if (reader.Remaining() < 4) {
    Warn("Peer demo: a message of " + std::to_string(bytes.size()) + " bytes is too short for its kind");
    return;
  }
  const int32_t kind = reader.ReadInt();
  if (kind != PeerPositionMessage::kKind) {
    ServiceLog::Write(std::string(kOtherKindPrefix) + std::to_string(kind));
    return;
  }
  ServiceLog::Write(std::string(kPositionLog));
  if (reader.Remaining() < 8) {
    Warn("Peer demo: a position message of " + std::to_string(bytes.size()) + " bytes is too short");
    return;
  }
  const float x = reader.ReadFloat();
  const float y = reader.ReadFloat();
  // The floats come straight from another member's bytes and may be NaN or infinite, which must
  // not reach a marker's transform.
  if (!std::isfinite(x) || !std::isfinite(y)) {
    Warn("Peer demo: a position message holds a point that is not a finite number");
    return;
  }
  if (const base::Ref<PeerDemoController> controller = PeerDemoController::Instance())
    controller->SpawnRemoteMarker({x, y, 1.0f});
}

// Replaces the writer, so values written earlier are dropped and the kind comes first. It calls
// the virtual `Kind`, so it belongs in the derived constructor's body: during the base constructor
// the override would not be in effect yet.
void PeerMessage::Begin() {
  writer = base::BinaryWriter(std::endian::little);
  WriteInt(Kind());
}

void PeerMessage::WriteInt(int32_t value) { writer.Write<int32_t>(value); }

void PeerMessage::WriteFloat(float value) { writer.Write<float>(value); }

base::Bytes PeerMessage::ToBytes() const { return writer.Buffer(); }

void PeerMessage::Send() const { PeerMessageSender::Send(*this); }

// The order x, then y, has to match the reads in `OnMessage`. Kind and two floats take 4 + 4 + 4 =
// 12 bytes.
PeerPositionMessage::PeerPositionMessage(float x, float y) {
  Begin();
  WriteFloat(x);
  WriteFloat(y);
}

PeerJoinMessage::PeerJoinMessage() {
  Begin();
  WriteFloat(kMarker);
}

// Builds a fresh reader over the whole message and seeks to the current position. The position
// moves after the read, so a read that throws leaves it where it was.
base::BytesView PeerMessageReader::Take() {
  base::BinaryReader reader(bytes, std::endian::little);
  reader.Seek(static_cast<size_t>(position));
  const base::BytesView taken = reader.ReadBytes(4);
  position += 4;
  return taken;
}

// The byte order must match the writer's: the bytes 01 00 00 00 give 1.
int32_t PeerMessageReader::ReadInt() {
  return base::BinaryReader(Take(), std::endian::little).Read<int32_t>();
}

float PeerMessageReader::ReadFloat() { return base::BinaryReader(Take(), std::endian::little).Read<float>(); }

void PeerMessageSender::Send(const PeerMessage& message) {
  ServiceWrapperA3::Instance()->SendToAll(message.ToBytes());
}

}  // namespace mobile
