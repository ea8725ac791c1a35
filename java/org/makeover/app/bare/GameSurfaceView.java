package org.makeover.app.bare;

/** A GameSurfaceView without any of the game's methods, to show that the game goes on without them. */
public final class GameSurfaceView {
    private GameSurfaceView() {}
}
