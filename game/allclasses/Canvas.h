#pragma once
#include "engine/base/Geometry.h"

// Design-to-window factors of the 768 x 1024 canvas, worked out from the window size at each call (1.0 each on the
// exact-fit canvas).

// The design canvas, in design units.
inline constexpr float kDesignWidth = 768.0f;
inline constexpr float kDesignHeight = 1024.0f;
// Degrees in one radian, as the drag and dryer angles use it.
inline constexpr float kDegreesPerRadian = 57.29578f;

// Window width over 768 when the window is taller than wide, else over 1024.
float POSX();
// Window height over 768 when the window is wider than tall, else over 1024.
float POSY();
// The mean of POSX and POSY, used for uniform scales.
float canvasMeanScale();
// A design position on this window: x times POSX, y times POSY.
engine::Vec2 designToWindow(const engine::Vec2& design);
