#pragma once

namespace engine {
class World;
}

namespace game {

/// Seconds of processor time that this thread has had: on a busy machine, waits for a processor would
/// swamp the figures.
double ProcessorSeconds();

/// Starts the game without its title and guides, and enters the stage's battle, until the player may act.
void EnterStage(engine::World& world, int stageId);

}  // namespace game
