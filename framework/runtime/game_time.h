#pragma once

// The framework's clock: the engine's game time, scaled once more. It stands at 0 until the launch starts it.
namespace GameTime {

inline float scale = 1;

float DeltaTime();
float AbsoluteTime();

void SetTime(float absoluteTime);
inline void Break() { SetTime(0); }

// A launch method.
void Initialize();

}  // namespace GameTime
