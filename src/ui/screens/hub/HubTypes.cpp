/*
 * Passes the hub's panels and its sprite cycler to the type registration in one call, as template
 * arguments.
 */
#include "ui/screens/hub/HubTypes.h"

#include "base/Describe.h"
#include "ui/screens/hub/GameSettingsPanel.h"
#include "ui/screens/hub/HubPanel.h"
#include "ui/screens/hub/LanguagePanel.h"
#include "ui/screens/hub/SpriteCycler.h"

namespace game {

void RegisterHubTypes() { RegisterTypes<GameSettingsPanel, HubPanel, LanguagePanel, SpriteCycler>(); }

}  // namespace game
