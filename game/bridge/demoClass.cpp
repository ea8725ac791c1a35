/*
 * Carries the game's requests to the Java side and applies the banner squeeze that comes back. A
 * plain request is one static JNI call by class, method name and signature; the banner takes two,
 * because its methods belong to an activity object that getAd must supply first. The squeeze runs
 * the other way: AndroidJNI::ScaleMyView sets ScalePixels and calls ScaleMyView_Global, which
 * scales the running scene and stores the ratio.
 */
#include "game/bridge/demoClass.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

using engine::JniHelper;
using engine::JniMethodInfo;

// Stays 0 until the first squeeze arrives; ScaleMyView_Global would take that as a scale of 0, so
// a value has to be set before it is called.
float ScalePixels = 0.0f;

namespace {

constexpr const char* ACTIVITY = "HostActivity";
constexpr const char* TEXT_ARG = "(Ljava/lang/String;)V";

// "()L<HostActivity>;": the promotion calls and getAd hand back the activity object.
std::string activitySignature() { return "()" + JniHelper::classSignature(ACTIVITY); }

// A static call of HostActivity whose activity result is dropped.
void callActivity(const char* method) {
    // A JNI signature includes the return type, so these methods cannot be looked up as void ones
    // even though the result goes unused.
    JniHelper::callStaticObjectMethod(ACTIVITY, method, activitySignature().c_str());
}

// getAd, then the banner's instance method on what it gives; a null activity skips the second call.
void bannerCall(const char* method) {
    JniMethodInfo getAd;
    if (!JniHelper::getStaticMethodInfo(getAd, ACTIVITY, "getAd", activitySignature().c_str())) return;
    engine::JniLocalRef<jobject> activity(getAd.env, getAd.env->CallStaticObjectMethod(getAd.classID, getAd.methodID));
    // A pending Java exception has to be cleared before further JNI calls are made, so this comes
    // ahead of the call on the activity.
    if (JniHelper::clearException(getAd.env, "HostActivity.getAd")) return;
    if (!activity) {
        engine::log("getAd gave no activity: %s skipped", method);
        return;
    }
    JniHelper::callVoidMethod(activity.get(), ACTIVITY, method, "()V");
}

}  // namespace

void demoClass::getInstance() { callActivity("getInstance"); }

void demoClass::OXAPromotion_ShowMoreButton() { callActivity("showMore"); }

void demoClass::OXAPromotion_HideMoreButton() { callActivity("hideMore"); }

void demoClass::OXAPromotion_ShowHomeScreenPopup(bool isMainScreen) {
    callActivity(isMainScreen ? "mainScreenTrue" : "mainScreenFalse");
}

// The number travels as decimal text because call_multilang takes a String: 3 goes out as "3".
void demoClass::My_LanguageCodeIs(int languageId) {
    JniHelper::callStaticVoidMethod(ACTIVITY, "call_multilang", TEXT_ARG, std::to_string(languageId));
}

void demoClass::OpenGallerySingle(const std::string& fileName) {
    engine::log("Methiod Colllll");
    JniHelper::callStaticVoidMethod(ACTIVITY, "OpenCamaraFullScreen", TEXT_ARG, fileName);
}

void demoClass::Show_Banner() { bannerCall("adshow"); }

void demoClass::Hide_Banner() { bannerCall("adhide"); }

void demoClass::saveToGallry(const std::string& text) {
    JniHelper::callStaticVoidMethod("AndroidJNI", "SaveImageToGallery", TEXT_ARG, text);
}

// The file name is fixed, so a capture meant for sharing must already have been written under it.
void demoClass::Open_Share_Sheet() {
    JniHelper::callStaticVoidMethod("AndroidJNI", "SaveImageAndroidJNI", TEXT_ARG, "Image_Save.png");
}

void demoClass::setMultiTouchOn(bool on) {
    const char* method = on ? "multitouchon" : "multitouchoff";
    JniMethodInfo mi;
    // The lookup comes first, so the line below is logged only when the method exists.
    if (!JniHelper::getStaticMethodInfo(mi, "GameSurfaceView", method, "()V")) return;
    engine::log("%s", on ? "truetruetruetruetruetrue" : "falsefalsefalsefalsefalsefalsefalsefalse");
    mi.env->CallStaticVoidMethod(mi.classID, mi.methodID);
    JniHelper::clearException(mi.env, on ? "GameSurfaceView.multitouchon" : "GameSurfaceView.multitouchoff");
}

void demoClass::ShowFullScreenAd() { JniHelper::callStaticVoidMethod("EngineActivity", "showInterstitialAd", "()V"); }

// If Java sends 89, ScalePixels is 90 and the target 0.9. The anchor is set before the scales are
// compared, so it follows Ad_Gravity_Bottom even when the scene already has the target scale.
void demoClass::ScaleMyView_Global() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const bool bannerAtBottom = store.getBoolForKey("Ad_Gravity_Bottom");
    const float target = ScalePixels / 100.0f;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Keep the edge away from the banner in place: the top for a banner at the bottom, else the bottom.
    if (scene != nullptr) scene->setAnchorPoint(bannerAtBottom ? engine::Vec2(0.5f, 1.0f) : engine::Vec2(0.5f, 0.0f));
    engine::log("Scale : %f", double(target));
    if (scene == nullptr) {
        // Nothing to squeeze yet: the first scene picks the value up from the store.
        if (store.getFloatForKey("Scale_Ratio") != target) {
            store.setFloatForKey("Scale_Ratio", target);
            store.flush();
        }
        return;
    }
    if (scene->getScaleY() != target) {
        // The action starts from the scale it finds, so this makes each squeeze run from full
        // height: going from 0.9 to 0.8 first jumps back to 1.
        scene->setScaleY(1.0f);
        scene->runAction(engine::ScaleTo::create(0.5f, 1.0f, target));
        // The target is stored at once, not when the half-second action ends, so a reader in
        // between gets the final value.
        store.setFloatForKey("Scale_Ratio", target);
        store.flush();
    }
}
