#pragma once

// The value types that nearly every component needs. Space is left-handed: x right, y up, z forward.

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
