package org.makeover.app;

/**
 * The game's key-value store as the Java side sees it: the same store the game reads, reached through natives that
 * the game's runtime registers. Writes made off the game's thread are handed to it and land at its next frame.
 */
public final class StoreBridge {
    private StoreBridge() {}

    public static native boolean getBoolForKey(String key);

    public static native int getIntegerForKey(String key);

    public static native float getFloatForKey(String key);

    public static native String getStringForKey(String key);

    public static native void setBoolForKey(String key, boolean value);

    public static native void setIntegerForKey(String key, int value);

    public static native void setFloatForKey(String key, float value);

    public static native void setStringForKey(String key, String value);

    public static native void flush();

    /** The game's writable folder, ending with a separator. */
    public static native String writablePath();
}
