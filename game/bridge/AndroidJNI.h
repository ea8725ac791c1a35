#pragma once
#include <string>

// The native side of the Java bridge class: the callbacks the Java side makes into the game. Each runs on the
// engine's thread: at once when it arrives there, else at the start of the next frame.
class AndroidJNI {
public:
    AndroidJNI() = delete;

    // The banner's squeeze: a whole number n of 0 to 99 in text gives the running scene the vertical scale
    // (n + 1) / 100; any other text is logged and ignored.
    static void ScaleMyView(const std::string& text);
    // The camera picture is written: "Photo_Take" = 1, flushed.
    static void CamaraCallback();
    // A video advert is available: a message box and "isAdColonyAdAvailable" = true, flushed.
    static void isAdColonyAdAvailable();
    // The video advert was shown: a message box and "isAdColonyAdAvailable" = false, flushed.
    static void AdColonyVideoShown();
    // Sharing is done: a debug line only.
    static void saveShareCallback();

    // Registers the callbacks as the natives of the Java class once the VM runs; false when the class is missing.
    static bool registerNatives();

    // The squeeze number of a ScaleMyView text: a decimal whole number 0..99, optionally signed with '+' and
    // surrounded by spaces; false for anything else.
    static bool parseSqueeze(const std::string& text, int& n);
};
