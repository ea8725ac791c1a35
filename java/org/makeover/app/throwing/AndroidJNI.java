package org.makeover.app.throwing;

import org.makeover.app.CallLog;

/** A bridge class whose gallery and share calls fail with an exception after recording the call. */
public final class AndroidJNI {
    private AndroidJNI() {}

    public static void SaveImageToGallery(String name) {
        CallLog.record(CallLog.STATIC, "throwing.AndroidJNI", "SaveImageToGallery", "(Ljava/lang/String;)V", name);
        throw new IllegalStateException("SaveImageToGallery failed on purpose");
    }

    public static void SaveImageAndroidJNI(String name) {
        CallLog.record(CallLog.STATIC, "throwing.AndroidJNI", "SaveImageAndroidJNI", "(Ljava/lang/String;)V", name);
        throw new IllegalStateException("SaveImageAndroidJNI failed on purpose");
    }
}
