#pragma once

// What the two screens that change the language share.

#include <string>
#include <vector>

#include "core/Language.h"

namespace game {

/// Those of this build, in the order of their rows. A row that names no language is skipped.
std::vector<Language> ListOfferedLanguages();
/// The picture that stands for it.
std::string FlagSpriteOf(Language language);
/// What it calls itself.
std::string OwnNameOf(Language language);
/// Stores the choice, and restarts the game so that every text and picture follows.
void SwitchLanguage(Language language);

}  // namespace game
