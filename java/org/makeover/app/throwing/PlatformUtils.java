package org.makeover.app.throwing;

import org.makeover.app.CallLog;

/** Device facts that cannot be read: the language query fails with an exception. */
public final class PlatformUtils {
    private PlatformUtils() {}

    public static String getCurrentLanguage() {
        CallLog.record(CallLog.STATIC, "throwing.PlatformUtils", "getCurrentLanguage", "()Ljava/lang/String;");
        throw new IllegalStateException("getCurrentLanguage failed on purpose");
    }
}
