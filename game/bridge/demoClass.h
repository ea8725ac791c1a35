#pragma once
#include <string>

// The last banner squeeze received from the Java side: n + 1 for the whole number n it sent.
extern float ScalePixels;

// The bridge to the app's Java side: static functions only. Every call is fire-and-forget; a Java class or method
// that is missing makes the call a no-op (the JNI helper logs it), and an exception it throws is logged and cleared.
class demoClass {
public:
    demoClass() = delete;

    // The back-key hand-over of the first two screens (HostActivity.getInstance; the activity is dropped).
    static void getInstance();
    // Shows the cross-promotion button (HostActivity.showMore).
    static void OXAPromotion_ShowMoreButton();
    // Hides the cross-promotion button (HostActivity.hideMore); four scenes call it every frame.
    static void OXAPromotion_HideMoreButton();
    // Tells the Java side whether the main menu shows (mainScreenTrue or mainScreenFalse).
    static void OXAPromotion_ShowHomeScreenPopup(bool isMainScreen);
    // Tells the Java side the language, as the "%d" text of the language number (HostActivity.call_multilang).
    static void My_LanguageCodeIs(int languageId);
    // Opens the full-screen camera, which writes its picture to the named writable-folder file.
    static void OpenGallerySingle(const std::string& fileName);
    // Shows the banner: HostActivity.getAd, then adshow on the activity it gives.
    static void Show_Banner();
    // Hides the banner: HostActivity.getAd, then adhide on the activity it gives.
    static void Hide_Banner();
    // Asks the Java side to copy the named writable-folder file into the gallery (AndroidJNI.SaveImageToGallery).
    static void saveToGallry(const std::string& text);
    // Opens the share sheet for "Image_Save.png" (AndroidJNI.SaveImageAndroidJNI).
    static void Open_Share_Sheet();
    // Switches the GL view's multi-touch on or off (GameSurfaceView.multitouchon / multitouchoff).
    static void setMultiTouchOn(bool on);
    // Shows the full-screen advert (EngineActivity.showInterstitialAd).
    static void ShowFullScreenAd();
    // The banner squeeze: scales the running scene vertically to ScalePixels / 100 over 0.5 s, anchored so the
    // banner's strip comes free, and stores the target in "Scale_Ratio". With the value in force nothing changes;
    // with no running scene only the stored value changes, for the first scene to pick up.
    static void ScaleMyView_Global();
};
