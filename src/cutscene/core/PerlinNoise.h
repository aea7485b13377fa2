#pragma once

#include "cutscene/Cutscene.h"

/// Smooth gradient noise, roughly within [-1, 1]. It is 0 at whole coordinates and repeats every 256.
namespace cutscene::PerlinNoise {

float Noise(float x);
float Noise(float x, float y);
float Noise(float x, float y, float z);
inline float Noise(Vector2 point) { return Noise(point.x, point.y); }
inline float Noise(Vector3 point) { return Noise(point.x, point.y, point.z); }

/// Layers of noise, each twice as fine and half as strong as the one before.
float Fbm(float x, int octaves);
float Fbm(Vector2 point, int octaves);
float Fbm(Vector3 point, int octaves);
inline float Fbm(float x, float y, int octaves) { return Fbm(Vector2(x, y), octaves); }
inline float Fbm(float x, float y, float z, int octaves) { return Fbm(Vector3(x, y, z), octaves); }

// The pieces that the noise is made of.
float Fade(float t);
float Lerp(float t, float a, float b);
float Grad(int hash, float x);
float Grad(int hash, float x, float y);
float Grad(int hash, float x, float y, float z);

}  // namespace cutscene::PerlinNoise
