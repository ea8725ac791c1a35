#pragma once

// The native face of the analytics service on the Java side: static functions that hand their arguments to the
// plain per-method functions of GoogleAnalyticsJni.h.
class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    // Sets the tracker up with an account identifier (start-up passes accountId()).
    static void setTrackerWithTrackingId(const char* trackingId);
    // Reports a screen ("Tessivane : " and the scene's class name).
    static void sendScreen(const char* screenName);
    // Declared like the service's other reports; nothing in the game calls them.
    static void sendEvent(const char* category, const char* action, const char* label, int value);
    static void setDispatchInterval(int seconds);
    static void setTrackUncaughtExceptions(bool on);
    static void setCustomDimension(int index, const char* value);

    // The analytics account identifier: a setting of the build, never written to any log.
    static const char* accountId();
};
