#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Value.h"
#include "engine/web/WWWForm.h"
#include "mobile/facade/SdkReplies.h"

namespace mobile {

/// Called once with the answer of a request or form post.
using SdkReplyHandler = base::Callback<const SdkReply&>;

/// What the facade needs of the social network's client on the device. The implementation decides what the
/// request kinds, paths and forms mean, and calls each reply handler once.
class SdkPlatform {
 public:
  virtual ~SdkPlatform() = default;

  virtual void Init() = 0;
  virtual void LogIn(const std::vector<std::string>& permissions) = 0;
  virtual void LogOut() = 0;
  virtual void SendRequest(const std::string& path, int32_t kind, SdkReplyHandler handler) = 0;
  virtual void SendForm(const std::string& path, int32_t kind, SdkReplyHandler handler,
                        const engine::WWWForm& form) = 0;
  virtual void Forward(const base::Value& first, const base::Value& second) = 0;
  virtual void UploadData(const std::optional<std::string>& a, int32_t flag,
                          const std::optional<std::string>& b, const std::vector<std::string>& list,
                          const std::optional<std::string>& c, const std::optional<std::string>& d) = 0;
  virtual void UploadExtended(const base::Value& reference, int32_t number, int64_t a, int64_t b, int64_t c,
                              int64_t d, int64_t e, int64_t f) = 0;
  virtual void Upload(const std::optional<std::string>& text, const std::vector<std::string>& list, int64_t a,
                      int64_t b, int64_t c, const std::optional<std::string>& d,
                      const std::optional<std::string>& e) = 0;
  virtual void PostFields(const std::vector<std::string>& fields) = 0;
  virtual bool IsInitialized() = 0;
  virtual std::string GetFirstId() = 0;
  virtual std::string GetExtraText() = 0;
  virtual std::string GetSecondId() = 0;
};

/// A platform that does nothing: no session is open, every text is empty, and no handler is ever called.
/// The player uses it, since the device's client is not on the desktop.
class DefaultSdkPlatform : public SdkPlatform {
 public:
  void Init() override {}
  void LogIn(const std::vector<std::string>&) override {}
  void LogOut() override {}
  void SendRequest(const std::string&, int32_t, SdkReplyHandler) override {}
  void SendForm(const std::string&, int32_t, SdkReplyHandler, const engine::WWWForm&) override {}
  void Forward(const base::Value&, const base::Value&) override {}
  void UploadData(const std::optional<std::string>&, int32_t, const std::optional<std::string>&,
                  const std::vector<std::string>&, const std::optional<std::string>&,
                  const std::optional<std::string>&) override {}
  void UploadExtended(const base::Value&, int32_t, int64_t, int64_t, int64_t, int64_t, int64_t,
                      int64_t) override {}
  void Upload(const std::optional<std::string>&, const std::vector<std::string>&, int64_t, int64_t, int64_t,
              const std::optional<std::string>&, const std::optional<std::string>&) override {}
  void PostFields(const std::vector<std::string>&) override {}
  bool IsInitialized() override { return false; }
  std::string GetFirstId() override { return {}; }
  std::string GetExtraText() override { return {}; }
  std::string GetSecondId() override { return {}; }
};

/// Like the default platform, but its first id and extra text are two texts of its own, which stay empty.
class InertSdkPlatform : public DefaultSdkPlatform {
 public:
  std::string GetFirstId() override { return firstText; }
  std::string GetExtraText() override { return secondText; }

 private:
  std::string firstText;
  std::string secondText;
};

}  // namespace mobile
