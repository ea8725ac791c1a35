package org.makeover.app;

/** Device facts: the language the device is set to. */
public final class PlatformUtils {
    private static volatile String deviceLanguage = "en";

    private PlatformUtils() {}

    /** The device language as a two-letter code. */
    public static String getCurrentLanguage() {
        CallLog.record(CallLog.STATIC, "PlatformUtils", "getCurrentLanguage", "()Ljava/lang/String;");
        return deviceLanguage;
    }

    /** Sets the device language that getCurrentLanguage reports (the host's option, the tests). */
    public static void setDeviceLanguage(String code) {
        deviceLanguage = code == null ? "" : code;
    }
}
