#pragma once

#include "core/GameBehaviour.h"
#include "protocol/RivalRecords.h"

namespace game {

/// What the stronghold and its records show alike: the site's two parts, and the defenders' faces.
namespace StrongholdParts {

/// The answer about the site shown, or null when none came.
const rules::GameMessage* CurrentSite();
/// Its record and its garrison; null without them.
const rules::StrongholdInfo* CurrentInfo();
const rules::EnemyPartyRecord* CurrentGarrison();

/// Fills a `StrongholdHeader` with the two parts of the site.
void FillHeader(GameObject& header, const rules::StrongholdInfo& site);
/// Fills a `StrongholdSlotIcons` with the faces of the garrison's defenders; an empty slot hides its face.
void FillSlotIcons(GameObject& icons, const rules::EnemyPartyRecord* garrison);

/// The model's content name of a character in an outfit and with a weapon: 0 takes the character's default.
/// Empty when a row is missing.
std::string ModelName(int characterId, int skinId, int equipmentId);

}  // namespace StrongholdParts

}  // namespace game
