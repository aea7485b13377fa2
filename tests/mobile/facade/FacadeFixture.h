#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Shared.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/hubs/HubsFixture.h"

namespace mobile {

/// Every reply an event brought, in order.
struct HeardFacadeReplies : base::SharedObject {
  void Hear(const SdkReply& reply) { replies.push_back(reply); }
  std::vector<SdkReply> replies;
};

/// A world with the facade on the player's inert platform, or on one a test puts in.
class FacadeTest : public HubsTest {
 protected:
  SdkFacade& facade = *SdkFacade::Instance();
  base::Shared<HeardFacadeReplies> heard = base::MakeShared<HeardFacadeReplies>();
};

}  // namespace mobile
