package org.makeover.app;

import java.util.ArrayList;
import java.util.List;

/** The analytics service: a tracker and the screens, events and settings reported to it. */
public final class AnalyticsBridge {
    private static final String TEXT = "(Ljava/lang/String;)V";
    private static volatile String trackerId = "";
    private static final List<String> screens = new ArrayList<>();

    private AnalyticsBridge() {}

    public static void setTrackerWithTrackingId(String id) {
        CallLog.record(CallLog.STATIC, "AnalyticsBridge", "setTrackerWithTrackingId", TEXT, id);
        trackerId = id;
    }

    public static void sendScreen(String name) {
        CallLog.record(CallLog.STATIC, "AnalyticsBridge", "sendScreen", TEXT, name);
        synchronized (screens) {
            screens.add(name);
        }
    }

    public static void sendEvent(String category, String action, String label, int value) {
        CallLog.record(CallLog.STATIC, "AnalyticsBridge", "sendEvent",
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", category, action, label,
                Integer.toString(value));
    }

    public static void setDispatchInterval(int seconds) {
        CallLog.record(CallLog.STATIC, "AnalyticsBridge", "setDispatchInterval", "(I)V", Integer.toString(seconds));
    }

    public static void setTrackUncaughtExceptions(boolean on) {
        CallLog.record(CallLog.STATIC, "AnalyticsBridge", "setTrackUncaughtExceptions", "(Z)V",
                Boolean.toString(on));
    }

    public static void setCustomDimension(int index, String value) {
        CallLog.record(CallLog.STATIC, "AnalyticsBridge", "setCustomDimension", "(ILjava/lang/String;)V",
                Integer.toString(index), value);
    }

    /** The tracker set up last ("" before any). */
    public static String tracker() {
        return trackerId;
    }

    /** The screens reported since the last reset, one a line. */
    public static String screens() {
        synchronized (screens) {
            return String.join("\n", screens);
        }
    }

    public static void reset() {
        trackerId = "";
        synchronized (screens) {
            screens.clear();
        }
    }
}
