#pragma once

/// The running world's time, in seconds. It moves only between frames.
namespace engine::Time {

/// Scaled time since the world began.
double Now();
/// The scaled length of this frame; inside `FixedUpdate`, the fixed step.
float DeltaTime();
double UnscaledTime();
float UnscaledDeltaTime();
/// The same as `UnscaledTime`, so that a run without a window repeats exactly.
double RealtimeSinceStartup();
float FixedDeltaTime();
/// 1 in the first frame.
int FrameCount();

float TimeScale();
/// Takes effect with the next frame.
void SetTimeScale(float scale);

}  // namespace engine::Time
