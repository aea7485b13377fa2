#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// The ready-made shapes, each one unit across and standing at its object's middle; a plane is ten units
/// across and lies flat, a quad one unit and faces -z.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

/// An object named after the kind, with a mesh, the default material and a matching collider: a sphere
/// collider for a sphere; a box around the shape for the others (a capsule's and cylinder's box is one by
/// two by one, a plane's and quad's has no depth).
GameObject& CreatePrimitive(PrimitiveType type);

}  // namespace engine
