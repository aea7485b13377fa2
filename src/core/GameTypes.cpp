/*
 * Joins the type registration of the engine, the shared layers and the game's own areas in one
 * function. RegisterGameTypes calls the register function of one module after another, starting
 * with the engine, and then registers three gallery classes itself. It takes no argument, returns
 * nothing and keeps no state of its own, so a new module has to add its header above and its call
 * below to take part.
 */
#include "core/GameTypes.h"

#include "base/Describe.h"
#include "battle/BattleTypes.h"
#include "content/ContentTypes.h"
#include "core/CoreTypes.h"
#include "cutscene/CutsceneTypes.h"
#include "data/DataTypes.h"
#include "engine/EngineTypes.h"
#include "graph/GraphTypes.h"
#include "mobile/MobileTypes.h"
#include "model/ModelTypes.h"
#include "services/ServiceTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/gallery/EffectGallery.h"
#include "ui/gallery/ServerLinkPanel.h"
#include "ui/gallery/WidgetGallery.h"
#include "ui/screens/battle/BattleScreenTypes.h"
#include "ui/screens/chapters/ChapterTypes.h"
#include "ui/screens/events/EventScreenTypes.h"
#include "ui/screens/gear/GearScreenTypes.h"
#include "ui/screens/guide/GuideTypes.h"
#include "ui/screens/hub/HubTypes.h"
#include "ui/screens/league/LeagueScreenTypes.h"
#include "ui/screens/quests/QuestScreenTypes.h"
#include "ui/screens/ranking/RankingScreenTypes.h"
#include "ui/screens/results/ResultTypes.h"
#include "ui/screens/rewards/RewardScreenTypes.h"
#include "ui/screens/roster/RosterTypes.h"
#include "ui/screens/run/RunScreenTypes.h"
#include "ui/screens/shop/ShopTypes.h"
#include "ui/screens/system/SystemScreenTypes.h"
#include "ui/screens/title/TitleTypes.h"
#include "ui/story/StoryTypes.h"
#include "ui/widgets/WidgetTypes.h"
#include "util/UtilTypes.h"

namespace game {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  util::RegisterUtilTypes();
  graph::RegisterGraphTypes();
  cutscene::RegisterCutsceneTypes();
  mobile::RegisterMobileTypes();
  // From here on the functions are found unqualified from inside `game`; the five before it need
  // their own namespace.
  RegisterDataTypes();
  RegisterContentTypes();
  RegisterCoreTypes();
  RegisterModelTypes();
  RegisterServiceTypes();
  RegisterFrameworkTypes();
  RegisterSystemScreenTypes();
  RegisterTitleTypes();
  RegisterHubTypes();
  RegisterShopTypes();
  RegisterQuestScreenTypes();
  RegisterRankingScreenTypes();
  RegisterLeagueScreenTypes();
  RegisterEventScreenTypes();
  RegisterGearScreenTypes();
  RegisterGuideTypes();
  RegisterWidgetTypes();
  RegisterStoryTypes();
  RegisterChapterTypes();
  RegisterRunScreenTypes();
  RegisterRosterTypes();
  RegisterRewardScreenTypes();
  RegisterResultTypes();
  RegisterBattleTypes();
  RegisterBattleScreenTypes();
  // These classes are handed over directly as template arguments, without a module function, which
  // is why their own headers are included above instead of a `...Types.h`.
  RegisterTypes<WidgetGallery, EffectGallery, ServerLinkPanel>();
}

}  // namespace game
