// Ten thousand rounds of every Java call leave no JNI local reference behind and no complaint of -Xcheck:jni:
// the desktop loop never returns to Java, so nothing would free them.
#include <functional>

#include "BridgeFixture.h"
#include "engine/platform/JniHelper.h"
#include "game/bridge/GoogleAnalytics.h"
#include "game/bridge/demoClass.h"

namespace {

using harness::JavaSide;

void everyCall() {
    demoClass::getInstance();
    demoClass::OXAPromotion_ShowMoreButton();
    demoClass::OXAPromotion_HideMoreButton();
    demoClass::OXAPromotion_ShowHomeScreenPopup(true);
    demoClass::OXAPromotion_ShowHomeScreenPopup(false);
    demoClass::My_LanguageCodeIs(13);
    demoClass::OpenGallerySingle("Camera_Screen_Full_main.png");
    demoClass::Show_Banner();
    demoClass::Hide_Banner();
    demoClass::saveToGallry("Image_Save.png");
    demoClass::Open_Share_Sheet();
    demoClass::setMultiTouchOn(false);
    demoClass::ShowFullScreenAd();
    GoogleAnalytics::setTrackerWithTrackingId(GoogleAnalytics::accountId());
    GoogleAnalytics::sendScreen("Tessivane : HairSalon");
    GoogleAnalytics::sendEvent("a", "b", "c", 1);
    GoogleAnalytics::setCustomDimension(1, "d");
}

TEST_F(BridgeTest, TheLocalReferenceCountSeesALeak) {
    // The counter the other checks rely on: a leaked reference is counted, a deleted one is not.
    const int before = JavaSide::localReferenceCount();
    ASSERT_GE(before, 0);
    JNIEnv* env = engine::JniHelper::getEnv();
    jstring leaked[5];
    for (jstring& s : leaked) s = engine::JniHelper::newString(env, "leak");
    EXPECT_EQ(JavaSide::localReferenceCount(), before + 5);
    for (jstring s : leaked) env->DeleteLocalRef(s);
    EXPECT_EQ(JavaSide::localReferenceCount(), before);
}

TEST_F(BridgeTest, TenThousandRoundsOfEveryCallLeakNoLocalReference) {
    JavaSide::setCamera(JavaSide::Camera::MANUAL);  // no picture written ten thousand times
    runScene();
    const int before = JavaSide::localReferenceCount();
    ASSERT_GE(before, 0);
    std::string out = JavaSide::captureOutput([&] {
        for (int i = 0; i < 10000; ++i) {
            everyCall();
            if (i % 1000 == 0) engine::JavaRuntime::clearCalls();  // keep the record small
        }
        // The callbacks and the record reader too (fewer: the camera's flag flushes the store each time).
        for (int i = 0; i < 1000; ++i) {
            JavaSide::fire("ScaleMyView", i % 2 ? "89" : "abc");
            JavaSide::fire("CamaraCallback");
            JavaSide::fire("saveShareCallback");
        }
        for (int i = 0; i < 200; ++i) JavaSide::fireOffThread("CamaraCallback");
        h.frames(1);
        engine::JavaRuntime::calls();
    });
    EXPECT_EQ(JavaSide::localReferenceCount(), before);
    EXPECT_TRUE(out.empty()) << out.substr(0, 1500);
}

TEST_F(BridgeTest, FailingCallsLeakNoLocalReferenceEither) {
    const int before = JavaSide::localReferenceCount();
    std::string out = JavaSide::captureOutput([] {
        for (const char* variant : {"bare", "absent", "throwing"}) {
            JavaSide::reset();
            JavaSide::setCamera(JavaSide::Camera::MANUAL);
            for (const char* role :
                 {"HostActivity", "AndroidJNI", "GameSurfaceView", "EngineActivity", "AnalyticsBridge"}) {
                JavaSide::useVariant(role, variant);
            }
            for (int i = 0; i < 3000; ++i) everyCall();
        }
    });
    EXPECT_EQ(JavaSide::localReferenceCount(), before);
    EXPECT_TRUE(out.empty()) << out.substr(0, 1500);
}

}  // namespace
