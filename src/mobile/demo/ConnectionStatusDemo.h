#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubD.h"
#include "mobile/receivers/SdkDialogs.h"
#include "mobile/records/StatusResults.h"

namespace mobile {

class SdkProfileCard;
class SdkDataPacket;

/// One result slot of a demo scene: a member's name and detail, and the picture of the profile it names.
class RecordSlotView : public engine::Behaviour {
 public:
  static constexpr std::string_view kEmptyText = "-";

  static void Describe(base::TypeBuilder<RecordSlotView>& type);

  void Start() override;
  void Show(const SdkProfileCard& member);

  base::Ref<engine::GameObject> nameText;
  base::Ref<engine::GameObject> detailText;
  base::Ref<engine::GameObject> picture;
  base::Ref<engine::Texture> defaultPicture;
};

/// A card that shows the profile that an id names in the profile map, once the map holds it.
class RecordCardUiView : public engine::Behaviour {
 public:
  static constexpr std::string_view kEmptyText = "-";
  static constexpr std::string_view kIdPrefix = "Id: ";
  static constexpr std::string_view kNamePrefix = "Name: ";

  static void Describe(base::TypeBuilder<RecordCardUiView>& type);

  void Start() override;
  void Show(const std::string& id);
  /// Asks the native side for the profile of the shown id.
  void Request();
  void RefreshIfSet();

  std::string identifier;
  base::Ref<engine::Image> image;
  base::Ref<engine::Text> idLabel;
  base::Ref<engine::Text> nameLabel;
  base::Ref<engine::Sprite> defaultSprite;
};

/// The demo of the connection-based services: it opens and closes the connection, and mirrors the state of
/// the connection, the current roster and the profiles on the scene's texts, picture and buttons.
class ConnectionStatusDemo : public engine::Behaviour {
 public:
  static constexpr std::string_view kStatusPrefix = "Roster: ";
  static constexpr std::string_view kCountPrefix = "Members: ";
  static constexpr std::string_view kNoticePrefix = "Notice: ";
  static constexpr std::string_view kEntryLine = "Entry received";
  static constexpr std::string_view kTrackedEntryLine = "Entry of kind 0: asking for its texts";
  static constexpr std::string_view kNamesPrefix = "Profiles answered: ";
  static constexpr std::string_view kNamesLine = "Showing the listed profiles";
  static constexpr std::string_view kInviteTitle = "Invitation";
  static constexpr std::string_view kInvitePrefix = "Join the roster of ";
  static constexpr std::string_view kAcceptText = "Accept";
  static constexpr std::string_view kDeclineText = "Decline";
  static constexpr std::string_view kChoiceTitle = "Answer";
  static constexpr std::string_view kChoiceMessage = "Send the first or the second text?";
  static constexpr std::string_view kFirstText = "First";
  static constexpr std::string_view kSecondText = "Second";

  static void Describe(base::TypeBuilder<ConnectionStatusDemo>& type);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ToggleConnection();
  void RequestA();
  void RequestB();
  void RequestC();
  void RequestD();
  void SetStatusText(const std::string& text);
  void RefreshStatus();
  /// Nothing: the scene's spare button calls it.
  void Idle() {}

  base::Ref<engine::GameObject> pictureObject;
  base::Ref<engine::GameObject> status3Object;
  base::Ref<engine::GameObject> connectionText;
  base::Ref<engine::GameObject> statusText;
  base::Ref<engine::GameObject> countText;
  base::Ref<DemoObject> connectionButton;
  base::Ref<DemoObject> status3Button;
  base::Ref<DemoObject> noRequestButton;
  base::Ref<DemoObject> followUpButton;
  std::vector<base::Ref<DemoObject>> connectionButtons;
  std::vector<base::Ref<RecordSlotView>> resultSlots;
  std::vector<base::Ref<RecordCardUiView>> nameSlots;

 private:
  void OnEntryA(const SdkEntryRecord& record);
  void OnEntryB(const SdkEntryRecord& record);
  void OnStatusNotice(SdkStatusCode code);
  void OnPairNotice(const SdkIntPair& pair);
  void OnOpened();
  void OnClosed();
  void OnStartResult(const SdkStateResult& result);
  void OnPacket(const SdkDataPacket& packet);
  void OnProfiles(const SdkStatusResult& result);
  void OnFirstDialog(SdkDialogResult result);
  void OnSecondDialog(SdkDialogResult result);
  void RefreshButtons(int32_t status);
  void RefreshPicture();
  /// Writes the line the first time `problem` differs from the last one; an empty problem resets it.
  void Report(const std::string& problem);

  base::Ref<engine::Texture> defaultPicture;
  std::string storedId;
  std::string lastProblem;
};

}  // namespace mobile
