#pragma once
#include <string>
#include <vector>

namespace engine {

// One picture of a texture atlas.
struct AtlasPage {
    std::string name;  // file name, relative to the atlas file's folder
    int width = 0, height = 0;
};

// One packed region of a page. width and height are the region's own (unrotated) size; a rotated region is stored
// turned 90 degrees clockwise, so it covers height x width pixels of the page.
struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0;  // top left in the page, pixels, y down
    int width = 0, height = 0;
    bool rotate = false;
    // Whitespace trimmed off by the packer: the region sits at (offsetX, offsetY) from the bottom left of the
    // original origWidth x origHeight picture.
    float offsetX = 0, offsetY = 0;
    float origWidth = 0, origHeight = 0;
    int index = -1;
};

// The text atlas: pages, each a name line and its size/format/filter/repeat lines, then its regions with
// rotate/xy/size/orig/offset/index lines (the newer bounds/offsets lines are read too).
class Atlas {
public:
    // Parses atlas text; false with a reason when it holds no page or a line cannot be read.
    static bool parse(const std::string& text, Atlas& out, std::string& error);

    // The region of a name, or null.
    const AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<AtlasPage>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

}  // namespace engine
