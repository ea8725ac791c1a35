package org.makeover.app.throwing;

import org.makeover.app.CallLog;

/** An activity whose every method fails with an exception after recording the call (getAd alone succeeds). */
public class HostActivity {
    private static final String SELF = "()Lorg/makeover/app/throwing/HostActivity;";
    private static final HostActivity activity = new HostActivity();

    private static RuntimeException fail(String method, String signature, String... args) {
        CallLog.record(CallLog.STATIC, "throwing.HostActivity", method, signature, args);
        return new IllegalStateException(method + " failed on purpose");
    }

    public static HostActivity getInstance() {
        throw fail("getInstance", SELF);
    }

    public static HostActivity showMore() {
        throw fail("showMore", SELF);
    }

    public static HostActivity hideMore() {
        throw fail("hideMore", SELF);
    }

    public static HostActivity mainScreenTrue() {
        throw fail("mainScreenTrue", SELF);
    }

    public static HostActivity mainScreenFalse() {
        throw fail("mainScreenFalse", SELF);
    }

    public static HostActivity getAd() {
        CallLog.record(CallLog.STATIC, "throwing.HostActivity", "getAd", SELF);
        return activity;
    }

    public static void call_multilang(String code) {
        throw fail("call_multilang", "(Ljava/lang/String;)V", code);
    }

    public static void OpenCamaraFullScreen(String fileName) {
        throw fail("OpenCamaraFullScreen", "(Ljava/lang/String;)V", fileName);
    }

    public void adshow() {
        CallLog.record(CallLog.INSTANCE, "throwing.HostActivity", "adshow", "()V");
        throw new IllegalStateException("adshow failed on purpose");
    }

    public void adhide() {
        CallLog.record(CallLog.INSTANCE, "throwing.HostActivity", "adhide", "()V");
        throw new IllegalStateException("adhide failed on purpose");
    }
}
