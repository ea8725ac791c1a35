#pragma once
#include "game/shell/ActivityRoutes.h"
#include "game/shell/BaseScreen.h"

// What the five activities do at the same moments: the promotion button kept hidden every frame, and leaving (for
// the map, or on to the next activity). Each screen calls these at the place its own flow puts them.
class ActivityScreen : public BaseScreen {
public:
    // Keeps the cross-promotion button hidden (the per-frame callback).
    void moreappHide();

protected:
    // Schedules moreappHide every frame for the screen's whole life.
    void hidePromotionEveryFrame();
    // The first step of every leave: all sound effects stop (the music goes on), and the screen's pending one-shot
    // timers and celebration bursts end, so that nothing of it plays, moves or switches input on while it fades out.
    void startLeaving();
    // Switches to a new activity map through a round fade of fade seconds.
    void leaveForMap(float fade);
    // The back key's leave: startLeaving, input off, then leaveForMap.
    void leaveByBackKey(float fade);
    // Builds the next activity's scene and switches to it through a round fade of fade seconds. When it cannot be
    // built the screen stays and gets its input back (logged); false then.
    bool goOnTo(Activity next, float fade);
};
