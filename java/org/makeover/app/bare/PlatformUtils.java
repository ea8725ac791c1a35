package org.makeover.app.bare;

/** A PlatformUtils without any of the game's methods, to show that the game goes on without them. */
public final class PlatformUtils {
    private PlatformUtils() {}
}
