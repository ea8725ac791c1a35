package org.makeover.app.bare;

/** A EngineActivity without any of the game's methods, to show that the game goes on without them. */
public final class EngineActivity {
    private EngineActivity() {}
}
