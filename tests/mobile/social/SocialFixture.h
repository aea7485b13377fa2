#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Shared.h"
#include "mobile/MobileTypes.h"
#include "mobile/services/social/SdkSocialSession.h"
#include "mobile/services/social/SocialWeb.h"
#include "mobile/settings/SdkSettings.h"
#include "support/Python.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace mobile {

inline constexpr char kClientKey[] = "client-key";
/// Characters that the signing key must escape.
inline constexpr char kClientSecret[] = "client secret/+=";
inline constexpr char kAccessToken[] = "account-token";
inline constexpr char kTokenSecret[] = "token&secret";

/// Every reply an event brought, in order.
struct HeardReplies : base::SharedObject {
  void Hear(const SocialReply& reply) { replies.push_back(reply); }
  std::vector<SocialReply> replies;
};

/// A world whose social client has its key and secret, and an account that the phone has reported.
class SocialTest : public WorldTest {
 protected:
  SocialTest() { Prepare(); }

  void Prepare() {
    RegisterMobileTypes();
    SocialApiSettings::Instance().ClientKey = kClientKey;
    SocialApiSettings::Instance().ClientSecret = kClientSecret;
    SdkSocialSession::Instance()->OnValues(std::string(kAccessToken) + "|" + kTokenSecret);
  }

  /// What tests/mobile/checks/social.py prints for the JSON input.
  static base::Json PythonCheck(const std::string& mode, const base::Json& input) {
    TempFolder folder;
    const std::filesystem::path file = folder.Write("input.json", input.ToString());
    std::string printed;
    const int code = RunPython({std::string(MOBILE_CHECKS) + "/social.py", mode, file.string()}, &printed);
    EXPECT_EQ(code, 0) << printed;
    return code == 0 ? base::Json::Parse(printed) : base::Json();
  }
};

}  // namespace mobile
