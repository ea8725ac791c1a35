/*
 * Maps each of the five activities to its scene factory and answers whether it can be opened.
 * Lookups go through factoryFor, where an override in testScenes wins over kRoutes; the open check
 * and the creation both use it, so they agree. A closed activity costs one log line and yields a
 * null scene.
 */
#include "game/shell/ActivityRoutes.h"

#include <cstddef>

#include "engine/base/Log.h"
#include "game/dressup/DressupNew.h"
#include "game/hair_salon/HairSalon.h"
#include "game/makeup/MakeUp.h"
#include "game/photo/Camera_fnal_main.h"
#include "game/spa/SpaView.h"

namespace {

// An activity whose screen is not built has no factory: its building, board and next button only log a line.
const std::array<ActivityRoute, 5> kRoutes = {{
    {Activity::HairSalon, "Hair Salon View", "HairSalon", &HairSalon::createScene},
    {Activity::Spa, "Spa View", "SpaView", &SpaView::createScene},
    {Activity::MakeUp, "MakeUp View", "MakeUp", &MakeUp::createScene},
    {Activity::DressUp, "DressUP View", "DressupNew", &DressupNew::createScene},
    {Activity::Photo, "Photo View", "Camera_fnal_main", &Camera_fnal_main::createScene},
}};

std::array<ActivitySceneFactory, 5> testScenes{};

// Activity numbers start at 1, so activity 1 is row 0. The rows of kRoutes must keep that order,
// and a value outside 1 to 5 would index past the arrays.
std::size_t indexOf(Activity activity) { return static_cast<std::size_t>(activity) - 1; }

// A null override falls through to kRoutes; closedActivityForTest is recognised by its address,
// since null already means no override.
ActivitySceneFactory factoryFor(Activity activity) {
    const std::size_t i = indexOf(activity);
    if (testScenes[i] == &closedActivityForTest) return nullptr;
    return testScenes[i] ? testScenes[i] : kRoutes[i].createScene;
}

}  // namespace

const std::array<ActivityRoute, 5>& activityRoutes() { return kRoutes; }

const ActivityRoute& routeOf(Activity activity) { return kRoutes[indexOf(activity)]; }

bool isActivityOpen(Activity activity) { return factoryFor(activity) != nullptr; }

bool requireActivity(Activity activity) {
    if (isActivityOpen(activity)) return true;
    engine::log("%s: not open yet", routeOf(activity).logName);
    return false;
}

engine::Scene* createActivityScene(Activity activity) {
    if (!requireActivity(activity)) return nullptr;
    return factoryFor(activity)();
}

engine::Scene* closedActivityForTest() { return nullptr; }

// Passing null removes the override.
void setActivitySceneForTest(Activity activity, ActivitySceneFactory factory) {
    testScenes[indexOf(activity)] = factory;
}
