// Many photos in one visit: every closed popup leaves the scene, so the booth holds no more after the fiftieth
// save than after the first, and the compliments of a save without a background change cover all seven lines.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/render/TextureCache.h"
#include "photo_fixture.h"

namespace {

using phototest::effectPlays;
using phototest::PhotoFixture;

std::size_t nodesUnder(engine::Node* root) {
    std::size_t n = 1;
    for (engine::Node* child : root->getChildren()) n += nodesUnder(child);
    return n;
}

// Runs round n times and gives the booth's node count after the first and after the last.
std::pair<std::size_t, std::size_t> nodesOverRounds(Camera_fnal_main& b, int n, const std::function<void(int)>& round) {
    std::size_t first = 0;
    for (int i = 0; i < n; ++i) {
        round(i);
        if (i == 0) first = nodesUnder(&b);
    }
    return {first, nodesUnder(&b)};
}

TEST(Camera_fnal_mainMemory, FiftyPhotosInARowLeaveTheSceneAsLargeAsOne) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    const auto [first, last] = nodesOverRounds(b, 50, [&](int i) {
        f.saveAndWait();
        ASSERT_TRUE(b.isPhotoPopupOpen) << i;
        f.tap(b.photoPopupClose);
        ASSERT_FALSE(b.isPhotoPopupOpen) << i;
        f.h.advance(3.4);
    });
    EXPECT_EQ(last, first);
    EXPECT_LT(engine::TextureCache::getInstance().size(), 60u);
    for (const char* line : phototest::kPhotoCompliments) EXPECT_FALSE(effectPlays(line).empty()) << line;
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageToGallery"), 50);
}

TEST(Camera_fnal_mainMemory, TenCameraPicturesInARowLeaveTheSceneAsLargeAsOne) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    const auto [first, last] = nodesOverRounds(b, 10, [&](int i) {
        f.press(b.cameraButton);
        f.h.advance(0.6);
        ASSERT_TRUE(b.isCameraPopupOpen) << i;
        f.tap(b.cameraPopupClose);
        f.h.advance(2.5);
    });
    EXPECT_EQ(last, first);
}

}  // namespace
