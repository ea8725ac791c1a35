package org.makeover.app;

/**
 * The app's activity: back-key hand-over, cross-promotion button and home-screen popup, language notice, the
 * full-screen camera, and the banner through the activity object that getAd gives.
 */
public class HostActivity {
    static final String SELF = "()Lorg/makeover/app/HostActivity;";

    private static final HostActivity activity = new HostActivity();
    private static volatile boolean adReady = true;
    private static volatile String bannerSqueeze = null;
    private static volatile boolean moreShown = false;
    private static volatile boolean mainScreen = false;
    private static volatile boolean bannerShown = false;
    private static volatile String language = "";

    /** The back key handed over from the first screens. */
    public static HostActivity getInstance() {
        CallLog.record(CallLog.STATIC, "HostActivity", "getInstance", SELF);
        return activity;
    }

    public static HostActivity showMore() {
        CallLog.record(CallLog.STATIC, "HostActivity", "showMore", SELF);
        moreShown = true;
        return activity;
    }

    public static HostActivity hideMore() {
        CallLog.record(CallLog.STATIC, "HostActivity", "hideMore", SELF);
        moreShown = false;
        return activity;
    }

    public static HostActivity mainScreenTrue() {
        CallLog.record(CallLog.STATIC, "HostActivity", "mainScreenTrue", SELF);
        mainScreen = true;
        return activity;
    }

    public static HostActivity mainScreenFalse() {
        CallLog.record(CallLog.STATIC, "HostActivity", "mainScreenFalse", SELF);
        mainScreen = false;
        return activity;
    }

    /** The activity that shows the banner, or null while no advert is loaded. */
    public static HostActivity getAd() {
        CallLog.record(CallLog.STATIC, "HostActivity", "getAd", SELF);
        return adReady ? activity : null;
    }

    public static void call_multilang(String code) {
        CallLog.record(CallLog.STATIC, "HostActivity", "call_multilang", "(Ljava/lang/String;)V", code);
        language = code;
    }

    /** Opens the camera; the picture goes to the named writable-folder file. */
    public static void OpenCamaraFullScreen(String fileName) {
        CallLog.record(CallLog.STATIC, "HostActivity", "OpenCamaraFullScreen", "(Ljava/lang/String;)V", fileName);
        DesktopCamera.open(fileName);
    }

    public void adshow() {
        CallLog.record(CallLog.INSTANCE, "HostActivity", "adshow", "()V");
        bannerShown = true;
        // A loaded banner tells the game how far to squeeze the scene.
        String squeeze = bannerSqueeze;
        if (squeeze != null) {
            Callbacks.fire("ScaleMyView", squeeze);
        }
    }

    public void adhide() {
        CallLog.record(CallLog.INSTANCE, "HostActivity", "adhide", "()V");
        bannerShown = false;
    }

    // ---- desktop scripting ----

    /** Whether getAd gives the activity (true) or null, as while no advert has loaded. */
    public static void setAdReady(boolean ready) {
        adReady = ready;
    }

    /** The squeeze text adshow sends back through ScaleMyView; null or "" sends nothing. */
    public static void setBannerSqueeze(String text) {
        bannerSqueeze = text == null || text.isEmpty() ? null : text;
    }

    /** State as a person would see it: "more=0|1 main=0|1 banner=0|1 lang=CODE". */
    public static String state() {
        return "more=" + (moreShown ? 1 : 0) + " main=" + (mainScreen ? 1 : 0) + " banner=" + (bannerShown ? 1 : 0)
                + " lang=" + language;
    }

    /** Back to the state of a fresh start. */
    public static void reset() {
        adReady = true;
        bannerSqueeze = null;
        moreShown = false;
        mainScreen = false;
        bannerShown = false;
        language = "";
    }
}
