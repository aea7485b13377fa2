#pragma once

/// What most animated decorations can play.
namespace game::AnimationName {

/// Once, as it appears. Whoever waits for it goes on only when it completes.
inline constexpr char Intro[] = "intro";
inline constexpr char Loop[] = "loop";

}  // namespace game::AnimationName

/// The emblems of a won and of a lost battle: skeleton graphics with both animations.
namespace game::AssetPath {

inline constexpr char ResultIntroPrefab[] = "VictoryIntro";
inline constexpr char EndIntroPrefab[] = "DefeatIntro";

}  // namespace game::AssetPath
