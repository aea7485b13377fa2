#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "mobile/services/social/SocialWeb.h"

namespace mobile {

/// One GET to the social service with the application's bearer token, fetching the token first when none is
/// kept. The reply is decoded into records by the endpoint's class; a transport error, an HTTP error or a
/// reply of the wrong shape completes with ok false and a message, and files nothing in the record cache.
/// Each request lives alone on its own object, reports once and destroys the object.
///
///   auto& request = SocialUsersRequest::Create();
///   request.Completed += {this, &FriendsPanel::OnUsers};
///   request.AddParameter(SocialJsonKey::kHandle, handle);
///   request.Send();
class SocialApiRequest : public engine::Behaviour {
 public:
  static constexpr std::string_view kMissingTokenMessage = "The social service gave no access token";
  static constexpr std::string_view kIdsKey = "ids";
  static constexpr std::string_view kEntriesKey = "entries";

  static void Describe(base::TypeBuilder<SocialApiRequest>& type);

  /// Escaped, so that no value can add a parameter of its own.
  void AddParameter(std::string_view key, std::string_view value);
  void AddParameter(std::string_view key, int value);
  /// Throws `StateError` the second time.
  void Send();
  void OnTokenReady();
  void RaiseCompleted(const SocialReply& reply);

  base::Event<const SocialReply&> Completed;
  const std::string& Url() const { return url; }

 protected:
  template <class T>
  static T& CreateOn(std::string_view objectName) {
    return engine::GameObject::Create(std::string(objectName)).AddComponent<T>();
  }
  void SetUrl(std::string_view path) { url = SocialWeb::Endpoint(path); }
  /// Decodes a successful body; throws `FormatError` for one of the wrong shape.
  virtual SocialReply Decode(const std::string& body) const = 0;

 private:
  engine::Routine Run();
  void HandleReply(const std::string& body);
  void Finish(const SocialReply& reply);

  SocialQuery query;
  std::string url;
  bool sent = false;
};

/// Ids of the accounts that the named account follows.
class SocialIdsRequestA : public SocialApiRequest {
 public:
  static constexpr std::string_view kObjectName = "SocialIdsRequestA";
  static constexpr std::string_view kPath = "/v1/following/ids";
  static void Describe(base::TypeBuilder<SocialIdsRequestA>& type);
  static SocialIdsRequestA& Create() { return CreateOn<SocialIdsRequestA>(kObjectName); }
  void Awake() override { SetUrl(kPath); }

 protected:
  SocialReply Decode(const std::string& body) const override;
};

/// Ids of the accounts that follow the named account.
class SocialIdsRequestB : public SocialIdsRequestA {
 public:
  static constexpr std::string_view kObjectName = "SocialIdsRequestB";
  static constexpr std::string_view kPath = "/v1/followers/ids";
  static void Describe(base::TypeBuilder<SocialIdsRequestB>& type);
  static SocialIdsRequestB& Create() { return CreateOn<SocialIdsRequestB>(kObjectName); }
  void Awake() override { SetUrl(kPath); }
};

/// Entries found by a search, wrapped in an object.
class SocialWrappedEntriesRequest : public SocialApiRequest {
 public:
  static constexpr std::string_view kObjectName = "SocialWrappedEntriesRequest";
  static constexpr std::string_view kPath = "/v1/entries/search";
  static void Describe(base::TypeBuilder<SocialWrappedEntriesRequest>& type);
  static SocialWrappedEntriesRequest& Create() { return CreateOn<SocialWrappedEntriesRequest>(kObjectName); }
  void Awake() override { SetUrl(kPath); }

 protected:
  SocialReply Decode(const std::string& body) const override;
};

/// An account's latest entries.
class SocialEntriesRequest : public SocialApiRequest {
 public:
  static constexpr std::string_view kObjectName = "SocialEntriesRequest";
  static constexpr std::string_view kPath = "/v1/entries/timeline";
  static void Describe(base::TypeBuilder<SocialEntriesRequest>& type);
  static SocialEntriesRequest& Create() { return CreateOn<SocialEntriesRequest>(kObjectName); }
  void Awake() override { SetUrl(kPath); }

 protected:
  SocialReply Decode(const std::string& body) const override;
};

/// The accounts named by ids or handles.
class SocialUsersRequest : public SocialApiRequest {
 public:
  static constexpr std::string_view kObjectName = "SocialUsersRequest";
  static constexpr std::string_view kPath = "/v1/users/lookup";
  static void Describe(base::TypeBuilder<SocialUsersRequest>& type);
  static SocialUsersRequest& Create() { return CreateOn<SocialUsersRequest>(kObjectName); }
  void Awake() override { SetUrl(kPath); }

 protected:
  SocialReply Decode(const std::string& body) const override;
};

}  // namespace mobile
