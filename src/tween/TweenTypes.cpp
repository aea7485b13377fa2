/*
 * Registers the three tween component types together, so one call covers them all.
 */
#include "tween/TweenTypes.h"

#include "base/Describe.h"
#include "tween/Fade.h"
#include "tween/TweenEngine.h"
#include "tween/ValueTweener.h"

namespace tween {

void RegisterTweenTypes() { engine::RegisterTypes<TweenEngine, ScreenFade, ValueTweener>(); }

}  // namespace tween
