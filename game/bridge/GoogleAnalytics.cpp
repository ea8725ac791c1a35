/*
 * Forwards the analytics calls unchanged to the plain functions with the Jni suffix, which do the
 * Java lookup, the string conversion and the null handling.
 */
#include "game/bridge/GoogleAnalytics.h"

#include "game/bridge/GoogleAnalyticsJni.h"

void GoogleAnalytics::setTrackerWithTrackingId(const char* trackingId) { setTrackerWithTrackingIdJni(trackingId); }

void GoogleAnalytics::sendScreen(const char* screenName) { sendScreenJni(screenName); }

void GoogleAnalytics::sendEvent(const char* category, const char* action, const char* label, int value) {
    sendEventJni(category, action, label, value);
}

void GoogleAnalytics::setDispatchInterval(int seconds) { setDispatchIntervalJni(seconds); }

void GoogleAnalytics::setTrackUncaughtExceptions(bool on) { setTrackUncaughtExceptionsJni(on); }

void GoogleAnalytics::setCustomDimension(int index, const char* value) { setCustomDimensionJni(index, value); }

// The text is fixed when the game is built, so callers have nothing to free.
const char* GoogleAnalytics::accountId() { return MAKEOVER_ANALYTICS_ACCOUNT; }
