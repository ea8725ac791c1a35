// A Java side that lacks a class or a method, or whose method throws, costs one log line and skips the call; the
// pending exception is always cleared, so the next call goes through.
#include <functional>

#include "BridgeFixture.h"
#include "engine/platform/JniHelper.h"
#include "game/bridge/GoogleAnalytics.h"
#include "game/bridge/demoClass.h"

namespace {

using harness::JavaSide;

struct Op {
    const char* role;
    const char* method;  // the Java method the operation looks up first
    std::function<void()> call;
};

std::vector<Op> ops() {
    return {
        {"HostActivity", "getInstance", [] { demoClass::getInstance(); }},
        {"HostActivity", "showMore", [] { demoClass::OXAPromotion_ShowMoreButton(); }},
        {"HostActivity", "hideMore", [] { demoClass::OXAPromotion_HideMoreButton(); }},
        {"HostActivity", "mainScreenTrue", [] { demoClass::OXAPromotion_ShowHomeScreenPopup(true); }},
        {"HostActivity", "mainScreenFalse", [] { demoClass::OXAPromotion_ShowHomeScreenPopup(false); }},
        {"HostActivity", "call_multilang", [] { demoClass::My_LanguageCodeIs(13); }},
        {"HostActivity", "OpenCamaraFullScreen", [] { demoClass::OpenGallerySingle("Camera_Screen_Full_main.png"); }},
        {"AndroidJNI", "SaveImageToGallery", [] { demoClass::saveToGallry("Image_Save.png"); }},
        {"AndroidJNI", "SaveImageAndroidJNI", [] { demoClass::Open_Share_Sheet(); }},
        {"GameSurfaceView", "multitouchoff", [] { demoClass::setMultiTouchOn(false); }},
        {"GameSurfaceView", "multitouchon", [] { demoClass::setMultiTouchOn(true); }},
        {"EngineActivity", "showInterstitialAd", [] { demoClass::ShowFullScreenAd(); }},
        {"AnalyticsBridge", "setTrackerWithTrackingId",
         [] { GoogleAnalytics::setTrackerWithTrackingId(GoogleAnalytics::accountId()); }},
        {"AnalyticsBridge", "sendScreen", [] { GoogleAnalytics::sendScreen("Tessivane : SpaView"); }},
    };
}

// Runs every operation with its class swapped for a variant, checking what arrived and what was logged, then
// checks that the same operation works again with the real class.
void expectEachSkippedThenWorking(const char* variant, const std::string& failureText, bool reachesJava) {
    for (const Op& op : ops()) {
        SCOPED_TRACE(std::string(op.role) + "." + op.method + " in " + variant);
        JavaSide::reset();
        engine::LogRecord::clear();
        JavaSide::useVariant(op.role, variant);
        const std::size_t failuresBefore = engine::JniHelper::lookupFailureCount();

        op.call();

        int failureLines = engine::LogRecord::count(failureText);
        EXPECT_EQ(failureLines, 1);
        EXPECT_EQ(engine::JniHelper::lookupFailureCount() - failuresBefore, reachesJava ? 0u : 1u);
        // Nothing reached the real class, and the variant saw the call only when it has the method.
        std::vector<JavaSide::Call> got = JavaSide::calls();
        for (const JavaSide::Call& c : got) EXPECT_NE(c.className, op.role);
        EXPECT_EQ(got.size(), reachesJava ? 1u : 0u);
        // A failed look-up skips the multi-touch line too, as it comes after a successful one.
        if (!reachesJava) {
            EXPECT_EQ(engine::LogRecord::count("truetrue") + engine::LogRecord::count("falsefalse"), 0);
        }

        JavaSide::reset();
        op.call();
        EXPECT_EQ(JavaSide::callsTo(op.method).size(), 1u) << "the real class works after the failure";
    }
}

TEST_F(BridgeTest, AMissingMethodIsSkippedWithOneLineAndTheNextCallWorks) {
    expectEachSkippedThenWorking("bare", "Failed to find static method id", false);
}

TEST_F(BridgeTest, AMissingClassIsSkippedWithOneLineAndTheNextCallWorks) {
    expectEachSkippedThenWorking("absent", "Failed to find class", false);
}

TEST_F(BridgeTest, AThrowingMethodIsLoggedAndClearedAndTheNextCallWorks) {
    expectEachSkippedThenWorking("throwing", "failed on purpose; cleared", true);
}

TEST_F(BridgeTest, AnalyticsLookUpFailuresWriteTheLayersOwnLine) {
    JavaSide::useVariant("AnalyticsBridge", "bare");
    GoogleAnalytics::setTrackerWithTrackingId(GoogleAnalytics::accountId());
    GoogleAnalytics::sendScreen("Tessivane : MakeUp");
    std::vector<std::string> layer;
    for (const engine::LogLine& l : engine::LogRecord::lines()) {
        if (l.tag == "GoogleAnalyticsJni") layer.push_back(l.text);
    }
    EXPECT_EQ(layer,
              (std::vector<std::string>{"Failed to find static method of setTrackerWithTrackingId", "called",
                                        "Failed to find static method of sendScreen"}));
}

TEST_F(BridgeTest, TheAccountIdentifierIsNeverLogged) {
    const std::string id = GoogleAnalytics::accountId();
    ASSERT_FALSE(id.empty());
    for (const char* variant : {"", "bare", "absent", "throwing"}) {
        JavaSide::reset();
        if (*variant != '\0') JavaSide::useVariant("AnalyticsBridge", variant);
        GoogleAnalytics::setTrackerWithTrackingId(id.c_str());
    }
    ASSERT_FALSE(engine::LogRecord::lines().empty());
    for (const engine::LogLine& l : engine::LogRecord::lines()) EXPECT_EQ(l.text.find(id), std::string::npos) << l.text;
}

TEST_F(BridgeTest, BannerCallsSkipWhatTheyCannotReach) {
    // getAd without an advert gives null: the instance call is skipped, quietly.
    JavaSide::setAdReady(false);
    demoClass::Show_Banner();
    demoClass::Hide_Banner();
    EXPECT_EQ(JavaSide::callsTo("getAd").size(), 2u);
    EXPECT_TRUE(JavaSide::callsTo("adshow").empty());
    EXPECT_TRUE(JavaSide::callsTo("adhide").empty());
    EXPECT_TRUE(logWith("Failed to find").empty());
    EXPECT_TRUE(logWith("threw").empty());

    // An activity without adshow: only getAd has run, and the missing method is logged once.
    JavaSide::reset();
    engine::LogRecord::clear();
    JavaSide::useVariant("HostActivity", "bare");
    demoClass::Show_Banner();
    std::vector<JavaSide::Call> got = JavaSide::calls();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].className, "bare.HostActivity");
    EXPECT_EQ(got[0].method, "getAd");
    EXPECT_EQ(engine::LogRecord::count("Failed to find instance method id"), 1);

    // The real activity still shows its banner afterwards.
    JavaSide::reset();
    demoClass::Show_Banner();
    EXPECT_EQ(JavaSide::callsTo("adshow").size(), 1u);
}

TEST_F(BridgeTest, FailuresLeaveNoJavaExceptionPending) {
    // -Xcheck:jni reports any JNI call made while an exception is pending, and any unchecked exception.
    std::string out = JavaSide::captureOutput([] {
        for (const char* variant : {"bare", "absent", "throwing"}) {
            for (const Op& op : ops()) {
                JavaSide::reset();
                JavaSide::useVariant(op.role, variant);
                op.call();
                demoClass::Show_Banner();
            }
        }
    });
    EXPECT_TRUE(out.empty()) << out.substr(0, 1500);
}

}  // namespace
