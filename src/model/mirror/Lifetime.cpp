/*
 * Defines the mirror's constructor, destructor and singleton template instance.
 */
#include "model/PlayerDataCache.h"

namespace game {

PlayerDataCache::PlayerDataCache() = default;
PlayerDataCache::~PlayerDataCache() = default;

}  // namespace game

template class util::MonoSingleton<game::PlayerDataCache>;
