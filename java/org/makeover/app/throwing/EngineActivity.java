package org.makeover.app.throwing;

import org.makeover.app.CallLog;

/** An engine activity whose full-screen advert fails with an exception. */
public class EngineActivity {
    public static void showInterstitialAd() {
        CallLog.record(CallLog.STATIC, "throwing.EngineActivity", "showInterstitialAd", "()V");
        throw new IllegalStateException("showInterstitialAd failed on purpose");
    }
}
