// The map's building names in every language: each character has a font that draws it, so none shows as a
// missing-glyph box, whatever the script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/shell/Level_Screen.h"
#include "game/state/LanguageID.h"
#include "harness/ScreenFixture.h"

namespace {

void labelsUnder(engine::Node* node, std::vector<engine::Label*>& out) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) out.push_back(label);
    for (engine::Node* child : node->getChildren()) labelsUnder(child, out);
}

TEST(Level_ScreenScripts, EveryLanguagesBuildingNamesHaveAGlyphForEachCharacter) {
    harness::ScreenFixture<Level_Screen> f;
    // The check sees a character nothing can draw (the last private-use code point).
    ASSERT_GT(engine::TextRasterizer::unknownGlyphs("\xF4\x8F\xBF\xBD", engine::TextStyle{}), 0);
    auto& store = engine::KeyValueStore::getInstance();
    for (int32_t id = 0; id < kLanguageCount; ++id) {
        SCOPED_TRACE(kLanguageCodes[std::size_t(id)]);
        store.setBoolForKey("IsLocalAppLanguage", true);
        store.setIntegerForKey("MyMultiLanguageID", id);
        engine::RefPtr<engine::Scene> map(Level_Screen::createScene());
        ASSERT_NE(map.get(), nullptr);
        std::vector<engine::Label*> labels;
        labelsUnder(map.get(), labels);
        // Five buildings, each name drawn twice.
        ASSERT_EQ(labels.size(), 10u);
        for (const engine::Label* label : labels) {
            engine::TextStyle style;
            style.font = label->getSystemFontName();
            style.sizePx = label->getSystemFontSize();
            style.dimensions = label->getDimensions();
            EXPECT_FALSE(label->getString().empty());
            EXPECT_EQ(engine::TextRasterizer::unknownGlyphs(label->getString(), style), 0) << label->getString();
        }
    }
}

}  // namespace
