package org.makeover.app;

/** The engine's activity as the app extends it: the full-screen advert. */
public class EngineActivity {
    private static volatile int interstitials = 0;

    public static void showInterstitialAd() {
        CallLog.record(CallLog.STATIC, "EngineActivity", "showInterstitialAd", "()V");
        ++interstitials;
    }

    /** How many full-screen adverts were shown since the last reset. */
    public static int interstitialsShown() {
        return interstitials;
    }

    public static void reset() {
        interstitials = 0;
    }
}
