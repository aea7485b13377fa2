/*
 * Creates the game root's data store and UI state, and destroys them where both types are
 * complete.
 */
#include "core/root/GameRoot.h"

#include "core/UiState.h"
#include "data/ConfigDataStore.h"

namespace game {

GameRoot& GameRoot::Instance() { return WorldState<GameRoot>(); }

GameRoot::GameRoot() : dataStore(std::make_unique<ConfigDataStore>()), uiState(std::make_unique<UiState>()) {}

GameRoot::~GameRoot() = default;

}  // namespace game
