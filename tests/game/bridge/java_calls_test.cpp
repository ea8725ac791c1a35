// Every call of the bridge and the analytics layer reaches its Java method, by the signature on the phone, with
// the arguments the game passes, and nothing else arrives.
#include <functional>
#include <ostream>

#include "BridgeFixture.h"
#include "game/bridge/GoogleAnalytics.h"
#include "game/bridge/demoClass.h"

namespace {

using harness::JavaSide;

// JNI signatures are compared letter for letter. This one takes no arguments and returns the
// activity object; the next takes one string and returns nothing.
constexpr const char* SELF = "()Lorg/makeover/app/HostActivity;";
constexpr const char* TEXT = "(Ljava/lang/String;)V";

// One call as the Java side records it. The kind is "static" or "instance" for calls into Java and
// "callback" for one coming back into native code.
struct Arrival {
    const char* kind;
    const char* cls;
    const char* method;
    const char* signature;
    // Arguments are held as text whatever their Java type: the int 7 is "7" and the boolean true
    // is "true".
    std::vector<std::string> args;
};

// One native call with everything it may cause. The arrivals are compared by position and by
// number, so an extra call fails the case just as a missing one does.
struct CallCase {
    const char* name;
    std::function<void()> op;
    std::vector<Arrival> arrivals;
    // Texts within one case must differ. The test collects a logged line once for each equal
    // entry, so a text listed twice and logged twice would be collected four times.
    std::vector<std::string> logLines;  // debug lines the call writes, in order
};

// The case's name, so test names stay short and do not change from build to build.
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

// Some calls cause two arrivals. A banner call first fetches the activity through the static getAd
// and then calls adshow or adhide on that object. The camera call is answered at once by
// CamaraCallback, so the callback's arrival and its two log lines follow in the same case.
// Open_Share_Sheet takes no argument but must send the same file name that the gallery case passes
// in. A new bridge call needs its own entry here, with a name of letters, digits or underscores
// that no other case has.
std::vector<CallCase> callCases() {
    return {
        {"getInstance", [] { demoClass::getInstance(); }, {{"static", "HostActivity", "getInstance", SELF, {}}}, {}},
        {"showMore",
         [] { demoClass::OXAPromotion_ShowMoreButton(); },
         {{"static", "HostActivity", "showMore", SELF, {}}},
         {}},
        {"hideMore",
         [] { demoClass::OXAPromotion_HideMoreButton(); },
         {{"static", "HostActivity", "hideMore", SELF, {}}},
         {}},
        {"popupTrue",
         [] { demoClass::OXAPromotion_ShowHomeScreenPopup(true); },
         {{"static", "HostActivity", "mainScreenTrue", SELF, {}}},
         {}},
        {"popupFalse",
         [] { demoClass::OXAPromotion_ShowHomeScreenPopup(false); },
         {{"static", "HostActivity", "mainScreenFalse", SELF, {}}},
         {}},
        {"language13",
         [] { demoClass::My_LanguageCodeIs(13); },
         {{"static", "HostActivity", "call_multilang", TEXT, {"13"}}},
         {}},
        {"language0",
         [] { demoClass::My_LanguageCodeIs(0); },
         {{"static", "HostActivity", "call_multilang", TEXT, {"0"}}},
         {}},
        {"camera",
         [] { demoClass::OpenGallerySingle("Camera_Screen_Full_main.png"); },
         {{"static", "HostActivity", "OpenCamaraFullScreen", TEXT, {"Camera_Screen_Full_main.png"}},
          {"callback", "AndroidJNI", "CamaraCallback", "()V", {}}},
         {"Methiod Colllll", "camara final redirect", "IMAGE CAPTURED"}},
        {"showBanner",
         [] { demoClass::Show_Banner(); },
         {{"static", "HostActivity", "getAd", SELF, {}}, {"instance", "HostActivity", "adshow", "()V", {}}},
         {}},
        {"hideBanner",
         [] { demoClass::Hide_Banner(); },
         {{"static", "HostActivity", "getAd", SELF, {}}, {"instance", "HostActivity", "adhide", "()V", {}}},
         {}},
        {"gallery",
         [] { demoClass::saveToGallry("Image_Save.png"); },
         {{"static", "AndroidJNI", "SaveImageToGallery", TEXT, {"Image_Save.png"}}},
         {}},
        {"share",
         [] { demoClass::Open_Share_Sheet(); },
         {{"static", "AndroidJNI", "SaveImageAndroidJNI", TEXT, {"Image_Save.png"}}},
         {}},
        {"multiTouchOff",
         [] { demoClass::setMultiTouchOn(false); },
         {{"static", "GameSurfaceView", "multitouchoff", "()V", {}}},
         {"falsefalsefalsefalsefalsefalsefalsefalse"}},
        {"multiTouchOn",
         [] { demoClass::setMultiTouchOn(true); },
         {{"static", "GameSurfaceView", "multitouchon", "()V", {}}},
         {"truetruetruetruetruetrue"}},
        {"interstitial",
         [] { demoClass::ShowFullScreenAd(); },
         {{"static", "EngineActivity", "showInterstitialAd", "()V", {}}},
         {}},
        {"tracker",
         [] { GoogleAnalytics::setTrackerWithTrackingId(GoogleAnalytics::accountId()); },
         {{"static", "AnalyticsBridge", "setTrackerWithTrackingId", TEXT, {GoogleAnalytics::accountId()}}},
         {}},
        {"screen",
         [] { GoogleAnalytics::sendScreen("Tessivane : MainScreen"); },
         {{"static", "AnalyticsBridge", "sendScreen", TEXT, {"Tessivane : MainScreen"}}},
         {"called"}},
        {"event",
         [] { GoogleAnalytics::sendEvent("ui", "tap", "play", 7); },
         {{"static",
           "AnalyticsBridge",
           "sendEvent",
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
           {"ui", "tap", "play", "7"}}},
         {}},
        {"dispatch",
         [] { GoogleAnalytics::setDispatchInterval(30); },
         {{"static", "AnalyticsBridge", "setDispatchInterval", "(I)V", {"30"}}},
         {}},
        {"uncaught",
         [] { GoogleAnalytics::setTrackUncaughtExceptions(true); },
         {{"static", "AnalyticsBridge", "setTrackUncaughtExceptions", "(Z)V", {"true"}}},
         {}},
        {"dimension",
         [] { GoogleAnalytics::setCustomDimension(2, "Tessivane"); },
         {{"static", "AnalyticsBridge", "setCustomDimension", "(ILjava/lang/String;)V", {"2", "Tessivane"}}},
         {}},
    };
}

// Joins the fixture, which resets the Java side and the log before each case, with the case as
// parameter.
class JavaCalls : public BridgeTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(JavaCalls, ReachTheirMethodWithTheGamesArguments) {
    const CallCase& c = GetParam();
    // Moves the clock on from its start, so that the frame number checked on each arrival belongs
    // to the moment of the call.
    h.frames(3);
    c.op();
    std::vector<JavaSide::Call> got = JavaSide::calls();
    // Has to stop the test on a mismatch, because the loop reads both lists with the same index.
    ASSERT_EQ(got.size(), c.arrivals.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, c.arrivals[i].kind);
        EXPECT_EQ(got[i].className, c.arrivals[i].cls);
        EXPECT_EQ(got[i].method, c.arrivals[i].method);
        EXPECT_EQ(got[i].signature, c.arrivals[i].signature);
        EXPECT_EQ(got[i].args, c.arrivals[i].args);
        // No frame is stepped between the call and this check, so equality shows that the call
        // arrived at once and was not queued for a later frame.
        EXPECT_EQ(got[i].frame, int64_t(h.frame()));
    }
    // The game's own debug lines, in order, and no complaint of the JNI helper.
    std::vector<std::string> lines;
    // Keeps only lines equal to an expected one, so unrelated engine lines do no harm, while a
    // wrong order or a repeated line still shows. A case that expects no lines passes this
    // comparison whatever is logged; only the two searches below then look at the log.
    for (const engine::LogLine& l : engine::LogRecord::lines()) {
        for (const std::string& want : c.logLines) {
            if (l.text == want) lines.push_back(l.text);
        }
    }
    EXPECT_EQ(lines, c.logLines);
    EXPECT_TRUE(logWith("Failed to find").empty());
    EXPECT_TRUE(logWith("threw").empty());
}

INSTANTIATE_TEST_SUITE_P(Bridge, JavaCalls, ::testing::ValuesIn(callCases()),
                         [](const ::testing::TestParamInfo<CallCase>& p) { return std::string(p.param.name); });

// The same screen name is sent twice on purpose: reports are not merged, so both must be logged
// and both must reach the service.
TEST_F(BridgeTest, ScreenReportIsCalledUnderTheAnalyticsTagAndReachesTheService) {
    GoogleAnalytics::sendScreen("Tessivane : Level_Screen");
    GoogleAnalytics::sendScreen("Tessivane : Level_Screen");
    int called = 0;
    for (const engine::LogLine& l : engine::LogRecord::lines()) {
        if (l.text == "called") {
            EXPECT_EQ(l.tag, "GoogleAnalyticsJni");
            EXPECT_NE(l.priority, 0);
            ++called;
        }
    }
    // Also makes sure the tag and priority checks in the loop really ran; with no "called" line
    // they would be passed over.
    EXPECT_EQ(called, 2);
    EXPECT_EQ(JavaSide::analyticsScreens(),
              (std::vector<std::string>{"Tessivane : Level_Screen", "Tessivane : Level_Screen"}));
}

// Checks the effect on the Java side's state rather than the recorded calls. Each switch is turned
// on and then off, so a call wired to the wrong method shows up in the state text.
TEST_F(BridgeTest, CallsChangeTheJavaSideAsThePhoneWould) {
    demoClass::OXAPromotion_ShowMoreButton();
    demoClass::OXAPromotion_ShowHomeScreenPopup(true);
    demoClass::Show_Banner();
    demoClass::My_LanguageCodeIs(54);
    EXPECT_EQ(JavaSide::activityState(), "more=1 main=1 banner=1 lang=54");
    demoClass::OXAPromotion_HideMoreButton();
    demoClass::OXAPromotion_ShowHomeScreenPopup(false);
    demoClass::Hide_Banner();
    // The language has no "off" call, so 54 must outlast the three switches being reset.
    EXPECT_EQ(JavaSide::activityState(), "more=0 main=0 banner=0 lang=54");

    // Multi-touch is on after a reset, so turning it off is the change that can be seen.
    EXPECT_TRUE(JavaSide::multiTouch());
    demoClass::setMultiTouchOn(false);
    EXPECT_FALSE(JavaSide::multiTouch());
    demoClass::ShowFullScreenAd();
    // Two requests must show two adverts; the second is not swallowed because one was already
    // shown.
    demoClass::ShowFullScreenAd();
    EXPECT_EQ(JavaSide::interstitialsShown(), 2);
    GoogleAnalytics::setTrackerWithTrackingId(GoogleAnalytics::accountId());
    EXPECT_EQ(JavaSide::analyticsTracker(), GoogleAnalytics::accountId());
}

// The bridge does not drop repeated calls, even when the button is already hidden. The call comes
// before the frame step, so five rounds give five arrivals.
TEST_F(BridgeTest, ACallRepeatedEveryFrameArrivesOncePerFrame) {
    for (int i = 0; i < 5; ++i) {
        demoClass::OXAPromotion_HideMoreButton();
        h.frames(1);
    }
    std::vector<JavaSide::Call> got = JavaSide::callsTo("hideMore");
    ASSERT_EQ(got.size(), 5u);
    // Starts at 1 because each arrival is compared with the one before it; a gap or two arrivals
    // in one frame would break the step of exactly 1.
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_EQ(got[i].frame, got[i - 1].frame + 1);
}

// The emoji is the hardest character here. It takes four bytes in UTF-8 but two 16-bit units in a
// Java string, and JNI's own modified UTF-8 writes such a pair in six bytes, so a conversion that
// mixes the two forms would change the name.
TEST_F(BridgeTest, TextsKeepEveryCharacterOnTheWayToJava) {
    // Names with spaces, parentheses and non-ASCII letters survive both conversions.
    const std::string name = "Фото (1) ünd 写真 🙂.png";
    demoClass::saveToGallry(name);
    std::vector<JavaSide::Call> got = JavaSide::callsTo("SaveImageToGallery");
    ASSERT_EQ(got.size(), 1u);
    // Compares the strings byte for byte, so a replaced or dropped character fails even where the
    // text would look alike.
    EXPECT_EQ(got[0].args, std::vector<std::string>{name});
}

}  // namespace
