#include "game/allclasses/Canvas.h"

#include "engine/runtime/Director.h"

float POSX() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return win.width / (win.height > win.width ? 768.0f : 1024.0f);
}

float POSY() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return win.height / (win.width > win.height ? 768.0f : 1024.0f);
}

float canvasMeanScale() { return (POSX() + POSY()) / 2.0f; }

engine::Vec2 designToWindow(const engine::Vec2& design) { return {design.x * POSX(), design.y * POSY()}; }
