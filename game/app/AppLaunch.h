#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the desktop camera does when the game opens it: takes its picture at once, comes back without one, or waits
// for desktopCameraTake / desktopCameraEmpty.
enum class DesktopCamera { Take = 0, Empty = 1, Wait = 2 };

// What the phone does around the library, done the same way by the desktop host and the test harness: the app's
// folders, the Java side in its VM, the library's entry hook, launching finished, and the lifecycle calls.
struct AppLaunchOptions {
    // The app's writable folder (the key-value store lives there).
    std::string writableDir;
    // Where the app's assets are looked up.
    std::vector<std::string> assetDirs{MAKEOVER_ASSETS_DIR};
    // The language the device reports.
    std::string deviceLanguage = "en";
    // Seed of the shared random source.
    uint32_t seed = 1;
    // VM started with -Xcheck:jni (only the first start of a process picks its options).
    bool checkJni = false;
    // The desktop camera's answer.
    DesktopCamera camera = DesktopCamera::Take;
};

// Folders, seed, the Java side (VM, natives, device language), Java callbacks drained at every frame start, the
// entry hook and the GL context attributes; false when the Java side cannot be started.
bool prepareAppLaunch(const AppLaunchOptions& options);
// Launching finished: start-up runs and the splash becomes the first scene (swapped in by the next frame).
bool finishAppLaunch();
// The app goes to the background / comes back to the foreground.
void appEnterBackground();
void appEnterForeground();
// A waiting desktop camera takes its picture (written, then CamaraCallback) or comes back without one
// ("BackToPicView" 1); false when no camera waits.
bool desktopCameraTake();
bool desktopCameraEmpty();
// Makes the Java side call one of AndroidJNI's native callbacks, as the phone's Java side would; false for a
// name it does not know.
bool fireJavaCallback(const std::string& name, const std::string& text);
