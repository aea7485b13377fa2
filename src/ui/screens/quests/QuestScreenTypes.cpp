/*
 * Registers the quest, offer and daily login panels in one call, so callers need none of their
 * headers.
 */
#include "ui/screens/quests/QuestScreenTypes.h"

#include "base/Describe.h"
#include "ui/screens/quests/DailyLoginPanel.h"
#include "ui/screens/quests/OfferGroupPanel.h"
#include "ui/screens/quests/OfferListPanel.h"

namespace game {

void RegisterQuestScreenTypes() {
  RegisterTypes<DailyLoginPanel, OfferDetailPanel, OfferGroupPanel, OfferListPanel>();
}

}  // namespace game
