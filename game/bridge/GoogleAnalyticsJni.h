#pragma once

// The analytics layer's plain functions, one per static method of the Java side's AnalyticsBridge. Each looks the
// method up and calls it; a missing method costs one debug line under the tag "GoogleAnalyticsJni" and nothing more.
// No argument is ever logged.

// AnalyticsBridge.setTrackerWithTrackingId(String).
void setTrackerWithTrackingIdJni(const char* trackingId);
// AnalyticsBridge.sendScreen(String); logs "called" first.
void sendScreenJni(const char* screenName);
// AnalyticsBridge.sendEvent(String, String, String, int).
void sendEventJni(const char* category, const char* action, const char* label, int value);
// AnalyticsBridge.setDispatchInterval(int).
void setDispatchIntervalJni(int seconds);
// AnalyticsBridge.setTrackUncaughtExceptions(boolean).
void setTrackUncaughtExceptionsJni(bool on);
// AnalyticsBridge.setCustomDimension(int, String).
void setCustomDimensionJni(int index, const char* value);
