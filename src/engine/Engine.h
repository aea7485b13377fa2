#pragma once

// The scene core and the maths: what a component's header needs, in one line.

#include "base/Callback.h"
#include "base/Errors.h"
#include "base/Log.h"
#include "base/Shared.h"
#include "base/Value.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/scene/WorldState.h"
