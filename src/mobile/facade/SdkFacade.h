#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "mobile/facade/SdkPlatform.h"
#include "mobile/facade/SdkRecords.h"
#include "mobile/facade/SdkReplies.h"
#include "util/Singletons.h"

namespace mobile {

class SdkRequestHelper;

enum class SdkFeedEntryKind : int32_t { Status = 0, Photo = 1, Link = 2, Unknown = 3 };
enum class SdkFeedEntryState : int32_t { Open = 0, Submitted = 1 };

/// One item of the service's feed. `Submit` sends the item's own request and reports its answer to
/// `OnSubmitted`.
class SdkFeedEntry : public base::SharedObject {
 public:
  static constexpr std::string_view kEmptyIdError = "The feed item has no id";

  /// Keeps the text; throws `FormatError`, leaving `Date` as it was, when it is no date.
  void SetDate(std::string text);
  /// An item without an id sends nothing and answers `OnSubmitted` with a failure at once. The id goes as one
  /// escaped path segment.
  void Submit();
  void OnSubmitReply(const SdkReply& reply);

  std::optional<std::string> Id;
  std::optional<std::string> OwnerId;
  std::string Text;
  SdkFeedEntryKind Kind = SdkFeedEntryKind::Unknown;
  SdkFeedEntryState SubmitState = SdkFeedEntryState::Open;
  std::optional<std::string> OriginId;
  std::optional<std::string> OriginLabel;
  base::DateTime Date;
  std::optional<std::string> DateText;
  std::string ListText;
  std::optional<SdkFeedEntryDetail> Detail;
  base::Callback<const SdkReply&> OnSubmitted;
};

using SdkProfileMap = base::OrderedMap<std::string, base::Shared<SdkEntityRecord>>;
using SdkRelationMap = base::OrderedMap<std::string, base::Shared<SdkRelationRecord>>;
using SdkDatedEntryMap = base::OrderedMap<std::string, SdkDatedEntry>;

/// The front door of the social network service. It only builds requests and reads their answers: the
/// platform behind `SdkPlatform` does the work, and outcomes come back as the static events. On the desktop
/// the platform is the inert `DefaultSdkPlatform`, so guarded operations refuse and requests are dropped.
/// Every inserted id and filter goes into a path as one escaped segment.
class SdkFacade : public util::PluginMonoSingleton<SdkFacade> {
 public:
  static constexpr std::string_view kUploadWarning = "No social session is open for the upload";
  static constexpr std::string_view kRequestWarning = "No social session is open for the request";
  static constexpr std::string_view kRefusalError = "not logged in";
  static constexpr std::string_view kFormTextField = "message";
  static constexpr std::string_view kFormImageField = "picture";
  static constexpr std::string_view kFormLabelField = "name";
  static constexpr std::string_view kFormImageFile = "picture.png";
  static constexpr std::string_view kImagePostPath = "me/photos";
  static constexpr std::string_view kTextPostPath = "me/feed";
  static constexpr std::string_view kUploadObjectName = "SdkUpload";

  // Paths of the service requests.
  static constexpr std::string_view kProfilePath = "me";
  static constexpr std::string_view kListAPrefix = "lists/a/";
  static constexpr std::string_view kListBPrefix = "lists/b/";
  static constexpr std::string_view kListSuffix = "/profiles";
  static constexpr std::string_view kServicePrefix = "service/";
  static constexpr std::string_view kRelationSuffix = "/relations";
  static constexpr std::string_view kStateInfix = "/state/";
  static constexpr std::string_view kDatedSuffix = "/entries";
  static constexpr std::string_view kDatedFilterInfix = "/entries/";
  static constexpr std::string_view kFeedSuffix = "/feed";

  // Members of the answers.
  static constexpr std::string_view kIdMember = "id";
  static constexpr std::string_view kLabelMember = "name";
  static constexpr std::string_view kListMember = "data";
  static constexpr std::string_view kFirstPartyMember = "from";
  static constexpr std::string_view kSecondPartyMember = "to";
  static constexpr std::string_view kStateMember = "state";
  static constexpr std::string_view kDateMember = "date";
  static constexpr std::string_view kContainerAMember = "friends";
  static constexpr std::string_view kContainerBMember = "players";
  static constexpr std::string_view kOriginMember = "origin";
  static constexpr std::string_view kTextMember = kFormTextField;
  static constexpr std::string_view kKindMember = "type";
  static constexpr std::string_view kDetailMember = "detail";
  static constexpr std::string_view kEntriesMember = kFormImageField;
  static constexpr std::string_view kEntryNameMember = "name";
  static constexpr std::string_view kKindTexts[] = {"status", "photo", "link"};
  /// The whole answer of a state change that was made.
  static constexpr std::string_view kDoneAnswer = "true";

  static void Describe(base::TypeBuilder<SdkFacade>& type);

  // The static events.
  static base::Event<>& PostStarted();
  static base::Event<>& LogInStarted();
  static base::Event<>& LogOutStarted();
  static base::Event<>& ProfilesARequested();
  static base::Event<const SdkValueResult&>& ValueReceived();
  static base::Event<>& PlatformReady();
  static base::Event<const SdkFormResult&>& PostCompleted();
  static base::Event<bool>& FlagReceived();
  static base::Event<const SdkLoginResult&>& LogInCompleted();
  static base::Event<const SdkReply&>& ProfileReceived();
  static base::Event<const SdkReply&>& ProfilesAReceived();
  static base::Event<const SdkReply&>& ProfilesBReceived();
  static base::Event<const SdkUploadResult&>& UploadCompleted();
  static base::Event<const SdkReply&>& FeedReceived();
  static base::Event<const SdkReply&>& SecondRelationsReceived();
  static base::Event<const SdkReply&>& RelationsReceived();
  static base::Event<const SdkReply&>& RelationStateSet();
  static base::Event<const SdkReply&>& RelationReset();
  static base::Event<const SdkReply&>& DatedEntriesReceived();

  /// The text as one path segment: everything but letters, digits, '-', '_' and '~' is escaped, dots too, so
  /// that no id can climb out of its place in a path.
  static std::string PathSegment(std::string_view text);

  void Awake() override;
  /// Raises the refusals that the guarded operations queued.
  void Update() override;

  // Session and platform.
  /// Creates the inert platform on first use.
  SdkPlatform& GetPlatform();
  /// Puts another implementation in place of the platform, as a device build or a test does.
  void UsePlatform(std::unique_ptr<SdkPlatform> platform);
  void InitPlatform();
  /// With the permissions of the social settings, read now.
  void LogIn();
  void LogInWith(const std::vector<std::string>& permissions);
  void LogOut();
  bool IsInitialized();
  bool GetIsReady() const { return isReady; }
  std::string GetFirstId();
  std::string GetExtraText();
  std::string GetSecondId();
  void Forward(const base::Value& first, const base::Value& second);

  // Uploads: each refuses on `UploadCompleted` when no session is open.
  void UploadDataWith(const std::optional<std::string>& a, int32_t flag, const std::optional<std::string>& b,
                      const std::vector<std::string>& list, const std::optional<std::string>& c,
                      const std::optional<std::string>& d);
  void UploadData(const std::optional<std::string>& a, const std::optional<std::string>& b,
                  const std::optional<std::string>& c, const std::optional<std::string>& d,
                  const std::vector<std::string>& e);
  void UploadDataFlagged(const std::optional<std::string>& a, const std::optional<std::string>& b,
                         const std::optional<std::string>& c, const std::optional<std::string>& d,
                         const std::vector<std::string>& e);
  void UploadExtended(const base::Value& reference, int32_t number, int64_t a, int64_t b, int64_t c,
                      int64_t d, int64_t e, int64_t f);
  void Upload(const std::optional<std::string>& text, const std::vector<std::string>& list, int64_t a,
              int64_t b, int64_t c, const std::optional<std::string>& d, const std::optional<std::string>& e);
  void UploadText(const std::optional<std::string>& a, const std::optional<std::string>& b,
                  const std::optional<std::string>& c, const std::vector<std::string>& d);

  void ShareText(const std::optional<std::string>& a, const std::optional<std::string>& b,
                 const std::optional<std::string>& c, const std::optional<std::vector<std::string>>& d);
  /// Starts a helper that makes sure of the session before it posts the nine texts.
  void CreateUploadObject(const std::vector<std::string>& fields);
  void PostImageForm(const std::string& text, const engine::Texture2D& picture);
  void PostTextForm(const std::string& text);
  void OnFormReply(const SdkReply& reply);

  // What the platform side sends.
  void OnPlatformReady();
  void OnUploadMessage(std::optional<std::string> text);
  void OnUploadFailedMessage(std::optional<std::string> text);
  void RaiseValueResult(const SdkValueResult& result) { ValueReceived().Invoke(result); }
  void RaisePostResult(const SdkFormResult& result) { PostCompleted().Invoke(result); }
  void RaiseFlag(bool flag) { FlagReceived().Invoke(flag); }
  void RaiseLogInResult(const SdkLoginResult& result) { LogInCompleted().Invoke(result); }
  void RaiseUploadResult(const SdkUploadResult& result) { UploadCompleted().Invoke(result); }

  // Service requests.
  void RequestWithCallback();
  void RequestProfilesA(int32_t count);
  void RequestProfilesB(int32_t count);
  void RequestRelations();
  void RequestSecondRelations();
  void SetRelationState(int32_t state);
  void ResetRelation();
  void RequestDatedEntries();
  void RequestDatedEntriesFor(const std::string& ownerId);
  void RequestDatedEntriesFiltered(const std::string& ownerId, const std::string& filter);
  void RequestFeed();

  // Their answers.
  void OnProfileReply(const SdkReply& reply);
  void OnProfilesAReply(const SdkReply& reply);
  void OnProfilesBReply(const SdkReply& reply);
  void OnRelationsReply(const SdkReply& reply);
  void OnSecondRelationsReply(const SdkReply& reply);
  void OnRelationStateReply(const SdkReply& reply);
  void OnRelationResetReply(const SdkReply& reply);
  void OnDatedEntriesReply(const SdkReply& reply, SdkRequestHelper& helper);
  void OnFeedReply(const SdkReply& reply);
  /// False, with the stores as they were, when the answer does not read as a whole.
  bool ParseProfileListA(const std::string& text);
  bool ParseProfileListB(const std::string& text);

  // Queries of the stores.
  base::Shared<SdkEntityRecord> CurrentProfile() const { return currentProfile; }
  base::Shared<SdkEntityRecord> FindProfileA(const std::string& key) const { return profilesA.GetOr(key); }
  base::Shared<SdkEntityRecord> FindProfileB(const std::string& key) const { return profilesB.GetOr(key); }
  std::vector<std::string> GetProfileKeysA() const;
  std::vector<std::string> GetProfileKeysB() const;
  std::vector<base::Shared<SdkEntityRecord>> GetProfilesA() const;
  std::vector<base::Shared<SdkEntityRecord>> GetProfilesB() const;
  std::vector<base::Shared<SdkRelationRecord>> GetRelations() const;
  /// How many relations are filed by their first id, and by their second.
  int CountRelationsByFirstId() const { return relationsByFirstId.Count(); }
  int CountRelationsBySecondId() const { return relationsBySecondId.Count(); }
  int32_t GetRequestState(const std::string& firstId) const;
  base::Shared<SdkRelationRecord> GetRelationByFirstId(const std::string& firstId) const;
  int32_t GetRelationStateBySecondId(const std::string& secondId) const;
  /// A new record in state 0, not stored, when none is filed under the id.
  base::Shared<SdkRelationRecord> GetRelationBySecondId(const std::string& secondId);
  std::vector<SdkDatedEntry> GetDatedEntries(const std::string& ownerId) const;
  bool HasDatedEntry(const std::string& ownerId, const std::string& entryId) const;
  void StoreRelation(const base::Shared<SdkRelationRecord>& record);
  int32_t PendingState() const { return pendingState; }
  const std::vector<base::Shared<SdkFeedEntry>>& FeedEntries() const { return feedEntries; }

 private:
  /// Warns at once when no session is open, and queues the failure for the next update: a platform answers
  /// later, so a caller that listens only after it asks, or shows its own line after asking, still hears the
  /// failure and shows it last. `refused` is null for the upload family, which fails on `UploadCompleted`.
  bool PassesGuard(std::string_view warning, base::Event<const SdkReply&>* refused);
  static void RaiseRefusal(base::Event<const SdkReply&>* refused);
  void Send(const std::string& path, int32_t kind, SdkReplyHandler handler);
  void RequestDatedEntriesVia(const std::string& ownerId, const std::optional<std::string>& filter);
  void OnProfileListReply(const SdkReply& reply, SdkProfileMap& target, std::string_view container,
                          const base::Event<const SdkReply&>& done);
  bool ParseProfileList(const std::string& text, SdkProfileMap& target, std::string_view container);
  void ApplyStateAnswer(const SdkReply& reply, int32_t state);

  base::Shared<SdkEntityRecord> currentProfile;
  SdkProfileMap profilesA;
  SdkProfileMap profilesB;
  bool isReady = false;
  SdkRelationMap relationsBySecondId;
  SdkRelationMap relationsByFirstId;
  int32_t pendingState = 0;
  base::OrderedMap<std::string, SdkDatedEntryMap> datedEntries;
  std::vector<base::Shared<SdkFeedEntry>> feedEntries;
  std::unique_ptr<SdkPlatform> platform;
  std::deque<base::Event<const SdkReply&>*> pendingRefusals;
};

}  // namespace mobile
