#pragma once

#include "core/Game.h"

namespace game {

/// A cell in a breadth-first search of the battlefield. The search owns its nodes, and keeps them in place.
struct PathNode {
  explicit PathNode(Vector2 cell) : cell(cell) {}

  Vector2 cell;
  int steps = 0;  ///< Moves from the start; 0 while it has not been reached.
  const PathNode* previous = nullptr;

  /// Comes from that neighbour, unless a way as short is known.
  void Relax(const PathNode& from) {
    if (steps != 0 && from.steps + 1 >= steps) return;
    previous = &from;
    steps = from.steps + 1;
  }
};

}  // namespace game
