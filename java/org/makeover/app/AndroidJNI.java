package org.makeover.app;

/** The bridge class: the gallery and share calls of the game, and the game's native callbacks. */
public final class AndroidJNI {
    private AndroidJNI() {}

    /** The banner's squeeze percentage, as decimal text. */
    public static native void ScaleMyView(String text);

    /** The camera picture has been written. */
    public static native void CamaraCallback();

    /** A video advert can be shown. */
    public static native void isAdColonyAdAvailable();

    /** The video advert has been watched. */
    public static native void AdColonyVideoShown();

    /** The share sheet has closed. */
    public static native void saveShareCallback();

    /** Copies the named writable-folder file into the device gallery. */
    public static void SaveImageToGallery(String name) {
        CallLog.record(CallLog.STATIC, "AndroidJNI", "SaveImageToGallery", "(Ljava/lang/String;)V", name);
        DesktopGallery.saveToGallery(name);
    }

    /** Opens the share sheet for the named writable-folder file. */
    public static void SaveImageAndroidJNI(String name) {
        CallLog.record(CallLog.STATIC, "AndroidJNI", "SaveImageAndroidJNI", "(Ljava/lang/String;)V", name);
        DesktopGallery.share(name);
    }
}
