#pragma once

namespace game {

/// Where a panel is drawn, from back to front. Each layer is a canvas with the sorting order value * 100.
enum class UiLayer {
  Background = 0,
  Screen = 1,
  TopBar = 2,
  Popup = 3,
  Question = 4,
  Guide = 5,
  Reward = 6,   ///< Also tips.
  Toast = 7,    ///< Also details that open over anything.
  Overlay = 8,  ///< Loading screens, videos and the input blocker.
};

inline constexpr int kUiLayerCount = 9;

}  // namespace game
