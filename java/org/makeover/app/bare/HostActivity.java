package org.makeover.app.bare;

import org.makeover.app.CallLog;

/**
 * An activity that lacks most of the game's methods: the promotion calls are declared void, so their lookups by the
 * game's signatures fail, and the banner object has neither adshow nor adhide.
 */
public class HostActivity {
    private static final HostActivity activity = new HostActivity();

    public static void showMore() {
        CallLog.record(CallLog.STATIC, "bare.HostActivity", "showMore", "()V");
    }

    public static void hideMore() {
        CallLog.record(CallLog.STATIC, "bare.HostActivity", "hideMore", "()V");
    }

    public static HostActivity getAd() {
        CallLog.record(CallLog.STATIC, "bare.HostActivity", "getAd", "()Lorg/makeover/app/bare/HostActivity;");
        return activity;
    }
}
