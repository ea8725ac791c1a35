package org.makeover.app;

/** The engine's GL view as the app extends it: the multi-touch switch. */
public class GameSurfaceView {
    private static volatile boolean multiTouch = true;

    public static void multitouchon() {
        CallLog.record(CallLog.STATIC, "GameSurfaceView", "multitouchon", "()V");
        multiTouch = true;
    }

    public static void multitouchoff() {
        CallLog.record(CallLog.STATIC, "GameSurfaceView", "multitouchoff", "()V");
        multiTouch = false;
    }

    public static boolean isMultiTouch() {
        return multiTouch;
    }

    public static void reset() {
        multiTouch = true;
    }
}
