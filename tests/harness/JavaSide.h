#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/JavaRuntime.h"

namespace harness {

// The tests' hold on the Java side stand-in: the record of the calls it received, the device language, the class
// path table (to swap in the variants that lack methods or throw), the callbacks it makes into the game, and the
// desktop camera, gallery and share sheet, scripted.
class JavaSide {
public:
    using Call = engine::JavaRuntime::Call;

    // A fresh Java side: record cleared, default class paths, device language "en", a camera that delivers at
    // once, immediate gallery copies, a banner activity with no squeeze.
    static void reset();

    // Every call recorded since the last reset, oldest first.
    static std::vector<Call> calls();
    // The recorded calls of one method (of any class).
    static std::vector<Call> callsTo(const std::string& method);

    // The language PlatformUtils.getCurrentLanguage reports.
    static void setDeviceLanguage(const std::string& code);
    // Points a role of the class path table at a variant package: "bare" (methods missing or with other
    // signatures), "throwing" (every method throws), "absent" (no such class).
    static void useVariant(const std::string& role, const std::string& variant);

    // Makes a native callback of AndroidJNI from the Java side, on this (the engine's) thread; false for an
    // unknown name.
    static bool fire(const std::string& callback, const std::string& arg = "");
    // The same from a Java thread of its own; it has been handed over when this returns.
    static bool fireOffThread(const std::string& callback, const std::string& arg = "");

    // The desktop camera: what it does when opened, and whether it answers from a thread of its own.
    enum class Camera { DELIVER = 0, RETURN_EMPTY = 1, MANUAL = 2 };
    static void setCamera(Camera mode, bool fromThread = false);
    // A picture for the camera to hand back ("" draws one).
    static void setCameraSource(const std::string& path);
    // A waiting (MANUAL) camera takes its picture, or comes back without one; false when none waits.
    static bool pressShutter();
    static bool closeCameraEmpty();
    static int cameraOpened();

    // Gallery and share copies held back until completeGallery (which returns how many ran).
    static void setGalleryDeferred(bool deferred);
    static int completeGallery();
    static std::vector<std::string> galleryFiles();
    static std::vector<std::string> sharedFiles();

    // Whether getAd gives the activity or null; the squeeze text adshow sends back ("" sends none).
    static void setAdReady(bool ready);
    static void setBannerSqueeze(const std::string& text);
    // "more=0|1 main=0|1 banner=0|1 lang=CODE", as a person would see the activity.
    static std::string activityState();
    static bool multiTouch();
    static int interstitialsShown();
    static std::string analyticsTracker();
    static std::vector<std::string> analyticsScreens();

    // Live JNI local references of the VM (-1 when it cannot tell).
    static int localReferenceCount();
    // Runs fn and returns what was written meanwhile to the process's stdout and stderr (where -Xcheck:jni
    // reports).
    static std::string captureOutput(const std::function<void()>& fn);
};

}  // namespace harness
