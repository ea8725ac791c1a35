#pragma once
#include <array>

namespace engine {
class Scene;
}  // namespace engine

// The five activities, numbered as the map and the next buttons know them.
enum class Activity { HairSalon = 1, Spa, MakeUp, DressUp, Photo };

// Builds an activity's scene.
using ActivitySceneFactory = engine::Scene* (*)();

// Where one activity leads: the name its log lines use, the class of its screen and the factory of its scene
// (null while the screen is not built).
struct ActivityRoute {
    Activity activity = Activity::HairSalon;
    const char* logName = "";
    const char* screenClass = "";
    ActivitySceneFactory createScene = nullptr;
};

// Every activity, in map order. Defined where every screen is known (game/app).
const std::array<ActivityRoute, 5>& activityRoutes();

// The route of one activity.
const ActivityRoute& routeOf(Activity activity);

// True when the activity's scene can be built (its factory or a test stand-in exists).
bool isActivityOpen(Activity activity);

// As isActivityOpen; logs "<logName>: not open yet" when it is not.
bool requireActivity(Activity activity);

// The activity's scene (a test stand-in first); logs and gives null when it is not open.
engine::Scene* createActivityScene(Activity activity);

// Replaces the activity's factory for tests; null puts the real one back, closedActivityForTest closes it.
void setActivitySceneForTest(Activity activity, ActivitySceneFactory factory);

// The stand-in that makes an activity count as not built (it builds nothing).
engine::Scene* closedActivityForTest();
