package org.makeover.app.throwing;

import org.makeover.app.CallLog;

/** A GL view whose multi-touch switch fails with an exception. */
public class GameSurfaceView {
    public static void multitouchon() {
        CallLog.record(CallLog.STATIC, "throwing.GameSurfaceView", "multitouchon", "()V");
        throw new IllegalStateException("multitouchon failed on purpose");
    }

    public static void multitouchoff() {
        CallLog.record(CallLog.STATIC, "throwing.GameSurfaceView", "multitouchoff", "()V");
        throw new IllegalStateException("multitouchoff failed on purpose");
    }
}
