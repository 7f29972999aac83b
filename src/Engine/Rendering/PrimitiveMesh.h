#pragma once

#include <memory>

#include "Engine/Rendering/Mesh.h"

namespace Engine {

// Built-in shapes, centred on the local origin:
//   Cube      1 x 1 x 1
//   Sphere    diameter 1
//   SmallSphere  diameter 1, with a quarter of the faces: for things a few pixels across (eyes,
//             balls, shot cores), where the full sphere's faces only cost vertex work
//   TinySphere   diameter 1, eight sides and four bands: for dots under ten pixels (pupils, aim
//             dots, sparks), whose outline no one can tell from a circle
//   Cylinder  diameter 1, height 2 along y
//   Capsule   diameter 1, height 2 along y (hemispherical ends)
//   Plane     1 x 1 in x-z, facing up (+y)
//   Quad      1 x 1 in x-y, facing the default camera (-z)
enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad, SmallSphere, TinySphere };

// One shared instance per shape, built on first use.
const std::shared_ptr<const Mesh>& GetPrimitiveMesh(PrimitiveType type);
const char* PrimitiveName(PrimitiveType type);

// The Plane cut into `rows` equal strips along z (clamped to 1..256), shared per row count. A
// backdrop takes its colour per vertex, so a long floor needs rows for its fog to fade smoothly.
const std::shared_ptr<const Mesh>& GetDividedPlaneMesh(int rows);

}  // namespace Engine
