/*
 * Computes the canvas factors from the current window size, storing nothing between calls.
 */
#include "game/allclasses/Canvas.h"

#include "engine/runtime/Director.h"

// A 1536 x 2048 window gives 1536 / 768 = 2; a square window divides by 1024 on both axes.
float POSX() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return win.width / (win.height > win.width ? kDesignWidth : kDesignHeight);
}

float POSY() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return win.height / (win.width > win.height ? kDesignWidth : kDesignHeight);
}

float canvasMeanScale() { return (POSX() + POSY()) / 2.0f; }

engine::Vec2 designToWindow(const engine::Vec2& design) { return {design.x * POSX(), design.y * POSY()}; }
