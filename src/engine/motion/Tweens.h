#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
class TextLabel;

/// Each of these starts a tween from the present value to `end`, over `seconds`. See `Tween` for its options.
namespace Tweens {

Tween Move(Transform& target, Vector3 end, float seconds);
Tween MoveX(Transform& target, float end, float seconds);
Tween MoveY(Transform& target, float end, float seconds);
Tween MoveZ(Transform& target, float end, float seconds);
Tween LocalMove(Transform& target, Vector3 end, float seconds);
Tween LocalMoveX(Transform& target, float end, float seconds);
Tween LocalMoveY(Transform& target, float end, float seconds);
Tween LocalMoveZ(Transform& target, float end, float seconds);
Tween Scale(Transform& target, Vector3 end, float seconds);
Tween Scale(Transform& target, float end, float seconds);
Tween ScaleX(Transform& target, float end, float seconds);
/// Each Euler angle goes the shortest way; half a turn goes the way that it is written.
Tween LocalRotate(Transform& target, Vector3 end, float seconds);
/// Jerks about the local position `vibrato` times a second, and ends where it began. Each jerk goes opposite
/// to the last, give or take `randomness` degrees, and as far as `strength` says for each axis.
Tween ShakePosition(Transform& target, float seconds, Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

Tween AnchoredMove(RectTransform& target, Vector2 end, float seconds);
Tween AnchoredMoveX(RectTransform& target, float end, float seconds);
Tween AnchoredMoveY(RectTransform& target, float end, float seconds);
Tween SizeDelta(RectTransform& target, Vector2 end, float seconds);

Tween FillAmount(Image& target, float end, float seconds);
Tween Color(Graphic& target, engine::Color end, float seconds);
Tween Color(SpriteRenderer& target, engine::Color end, float seconds);
Tween Fade(Graphic& target, float endAlpha, float seconds);
Tween Fade(SpriteRenderer& target, float endAlpha, float seconds);
Tween Fade(CanvasGroup& target, float endAlpha, float seconds);
Tween FieldOfView(Camera& target, float end, float seconds);
/// Shows more and more of `text`, letter by letter. Tags appear whole and take no time.
Tween TypeText(TextLabel& target, std::string text, float seconds);

/// Any value. The target is the setter's owner.
Tween To(Delegate<int()> get, Callback<int> set, int end, float seconds);
Tween To(Delegate<float()> get, Callback<float> set, float end, float seconds);
Tween To(Delegate<engine::Color()> get, Callback<engine::Color> set, engine::Color end, float seconds);
/// Changes only the colour's alpha.
Tween ToAlpha(Delegate<engine::Color()> get, Callback<engine::Color> set, float endAlpha, float seconds);

/// Makes one tween of several new ones, which all start with it. It completes when the longest has.
/// Throws `ArgumentError` for an endless part.
Tween Join(const std::vector<Tween>& parts);

// By target. A scene object stands for all its components.
/// Paused and delayed tweens count.
bool IsTweening(const Tracked& target);
void Kill(const Tracked& target);
void Complete(const Tracked& target);

/// Finishes every tween that has an end, and runs the completions inside the call.
void CompleteAll();

}  // namespace Tweens
}  // namespace engine
