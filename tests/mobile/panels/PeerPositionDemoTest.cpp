/*
 * Checks the small binary messages that peers exchange and the demo that turns them into markers.
 * The plain tests compare the packed bytes with Python's and read them back; the fixture tests
 * send sign-in, room, member and data messages to the service objects and watch the buttons, the
 * pointer and the marker list. Sign-in has to come before the room message, and the room has to be
 * joined before positions are sent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/BinaryStream.h"
#include "base/Text.h"
#include "engine/application/Application.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "mobile/demo/panels/PeerPositionDemo.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/services/wrappers/ServiceWrapperA3.h"
#include "support/Python.h"

namespace mobile {
namespace {

// Data messages reach the service object as text, so the packed bytes travel as Base64 after the
// sender's id.
std::string PeerBase64(base::BytesView bytes) { return base::ToBase64(bytes); }

class PeerDemo : public HubsTest {
 protected:
  PeerDemo() {
    engine::Application::SetEditor(true);
    engine::Screen::SetResolution(1280, 720);
    engine::GameObject& marker = engine::GameObject::Create("Marker");
    // The template itself stays undrawn; a marker copied from it has to switch its renderer on.
    marker.AddComponent<engine::SpriteRenderer>().SetEnabled(false);
    prefab = marker;
    engine::GameObject& peers = engine::GameObject::Create("Peers");
    // The pointer component and the prefab are both in place before the first frame runs, so the
    // controller finds them when it starts.
    peers.AddComponent<PeerTouchPointer>();
    controller = peers.AddComponent<PeerDemoController>();
    controller->MarkerPrefab = prefab;
    RunFrames(1);
  }

  // Reports a successful sign-in, which takes the demo from its first state, nothing enabled, to
  // its second, only the start button enabled.
  void Ready() {
    engine::GameObject::Find(ServiceWrapperA::kRunnerName)
        ->SendMessage("OnSignInSucceeded", base::Value(std::string("p0|Ada|Lovelace")));
  }
  static void ToPeers(std::string_view method, const std::string& text) {
    ServiceWrapperA3::Instance()->GetGameObject().SendMessage(method, base::Value(text));
  }
  // Status 0 with member p1 is a joined room; it is sent after sign-in because the demo passes
  // through the ready state first.
  void Joined() {
    Ready();
    ToPeers("OnRoomReady", "0^^p1");
  }

  // The order is start button, leave button, pointer. The three states read as {false, false,
  // false} before sign-in, {true, false, false} when ready and {false, true, true} in a room.
  std::vector<bool> States() const {
    return {controller->StartButton->Enabled(), controller->LeaveButton->Enabled(),
            controller->Pointer->Enabled()};
  }

  base::Ref<engine::GameObject> prefab;
  base::Ref<PeerDemoController> controller;
};

// The expected bytes are what Python's struct module packs for the same values.
TEST(PeerMessages, TheirBytesAreWhatPythonPacksLittleEndian) {
  // The format field holds the whole argument list for struct.pack, quotes and values included,
  // because it is pasted into the Python program as it stands.
  struct Case {
    std::string bytes;
    std::string format;
  };
  const std::vector<Case> cases = {{PeerPositionMessage(1.5f, -2.0f).ToBytes(), "'<iff', 1, 1.5, -2.0"},
                                   {PeerJoinMessage().ToBytes(), "'<if', 2, 1.1"},
                                   {PeerPositionMessage(-0.25f, 1e-3f).ToBytes(), "'<iff', 1, -0.25, 1e-3"}};
  for (const Case& c : cases) {
    std::string printed;
    const std::string program = "import struct, sys; sys.stdout.write(struct.pack(" + c.format + ").hex())";
    // A failed run stops here and shows its output, so an error text is never compared as if it
    // were hex. The program writes no line break, so the output can be compared whole.
    ASSERT_EQ(RunPython({"-c", program}, &printed), 0) << printed;
    EXPECT_EQ(base::ToHex(c.bytes), printed) << c.format;
  }
  // Three little-endian fields: 01000000 is the kind 1, 0000c03f is 1.5 (0x3fc00000) and 000000c0
  // is -2 (0xc0000000).
  EXPECT_EQ(base::ToHex(PeerPositionMessage(1.5f, -2.0f).ToBytes()), "010000000000c03f000000c0");
}

TEST(PeerMessages, TheReaderTakesFourBytesAtATimeAndRefusesToReadPastTheEnd) {
  const std::string bytes = PeerPositionMessage(1.5f, -2.0f).ToBytes();
  PeerMessageReader reader(bytes);
  EXPECT_EQ(reader.ReadInt(), 1);
  EXPECT_EQ(reader.ReadFloat(), 1.5f);
  EXPECT_EQ(reader.ReadFloat(), -2.0f);
  // Three reads of four bytes use up all 12, so the next one has to throw instead of returning a
  // value.
  EXPECT_EQ(reader.Position(), 12);
  EXPECT_THROW(reader.ReadInt(), base::FormatError);
}

TEST_F(PeerDemo, ReadinessJoiningAndAMemberLeavingMoveThroughTheThreeStates) {
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  Ready();
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  // Another status leaves the state as it was.
  ToPeers("OnRoomReady", "3^^p1");
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  ToPeers("OnRoomReady", "0^^p1");
  EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(PeerDemoController::kJoinedLog)), lines.end());
  // Status 2 for a member leads back to the ready state, not to the one before sign-in, so a new
  // game can be started at once.
  ToPeers("OnMemberStatus", "p1|2");
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

TEST_F(PeerDemo, ReceivedPositionsMakeRedMarkersAndAResetDestroysThemAll) {
  Joined();
  // The local marker is made first, so index 0 is the green local one and index 1 the red remote
  // one.
  controller->SpawnLocalMarker({-1, 1, 1});
  ToPeers("OnDataReceived", "p1|" + PeerBase64(PeerPositionMessage(1.5f, -2.0f).ToBytes()));
  ASSERT_EQ(controller->Markers.size(), 2u);
  const auto& remote = *controller->Markers[1];
  // The message carries only x and y; the z of 1 is supplied by the receiving side.
  EXPECT_EQ(remote.GetTransform().Position(), engine::Vector3(1.5f, -2.0f, 1.0f));
  const base::Ref<engine::Renderer> renderer = remote.GetComponent<engine::Renderer>();
  EXPECT_TRUE(renderer->Enabled());
  EXPECT_EQ(renderer->SharedMaterial().GetColor(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(controller->Markers[0]->GetComponent<engine::Renderer>()->SharedMaterial().GetColor(),
            engine::Color(0, 1, 0, 1));
  // The copy has a material of its own: the prefab's stays as it was.
  EXPECT_NE(prefab->GetComponent<engine::Renderer>()->SharedMaterial().GetColor(), engine::Color(1, 0, 0, 1));
  // A status of 2 resets even a scene that is ready already.
  ToPeers("OnMemberStatus", "p1|2");
  ToPeers("OnMemberStatus", "p1|2");
  EXPECT_TRUE(controller->Markers.empty());
  // The list is empty at once, but the objects are looked for only after a frame. The clone suffix
  // keeps the search from finding the prefab, which is named plain "Marker".
  RunFrames(1);
  EXPECT_FALSE(engine::GameObject::Find(std::string("Marker") + std::string(engine::kCloneSuffix)));
}

TEST_F(PeerDemo, MessagesOfAnotherKindOrTooShortOrNotANumberMakeNoMarker) {
  Joined();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // In order: another kind, no bytes, too few for the kind, a position cut to 8 of its 12 bytes so
  // that y is missing, and two values that are not finite. The two-byte text needs its length
  // given because it contains a zero byte.
  const std::vector<std::string> bad = {
      PeerJoinMessage().ToBytes(),
      "",
      std::string("\x01\x00", 2),
      PeerPositionMessage(1.5f, -2.0f).ToBytes().substr(0, 8),
      PeerPositionMessage(nan, 0).ToBytes(),
      PeerPositionMessage(0, std::numeric_limits<float>::infinity()).ToBytes(),
  };
  for (const std::string& bytes : bad) {
    // Cleared on every pass, so the count after the loop belongs to the last message alone, the
    // infinite one.
    warnings.clear();
    // Raises the event directly with raw bytes and a null sender, without the Base64 step.
    EXPECT_NO_THROW(ServiceWrapperA3::DataReceived().Invoke(nullptr, bytes));
    EXPECT_TRUE(controller->Markers.empty()) << base::ToHex(bytes);
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(PeerTouchPointer::kOtherKindPrefix) + "2"),
            lines.end());
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(PeerDemo, AClickWithoutACameraDoesNothing) {
  Joined();
  // No camera in this world yet.
  controller->Pointer->OnFrame();
  EXPECT_TRUE(controller->Markers.empty());
}

}  // namespace
}  // namespace mobile
