package org.makeover.app.throwing;

import org.makeover.app.CallLog;

/** An analytics service that fails every report; its messages never repeat the arguments. */
public final class AnalyticsBridge {
    private AnalyticsBridge() {}

    public static void setTrackerWithTrackingId(String id) {
        CallLog.record(CallLog.STATIC, "throwing.AnalyticsBridge", "setTrackerWithTrackingId", "(Ljava/lang/String;)V",
                id);
        throw new IllegalStateException("setTrackerWithTrackingId failed on purpose");
    }

    public static void sendScreen(String name) {
        CallLog.record(CallLog.STATIC, "throwing.AnalyticsBridge", "sendScreen", "(Ljava/lang/String;)V", name);
        throw new IllegalStateException("sendScreen failed on purpose");
    }
}
