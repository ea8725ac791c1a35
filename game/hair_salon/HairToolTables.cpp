/*
 * Answers questions about the tool tables: the order in which set-up makes the tools, a page's
 * row, and where tools and bottles rest.
 */
#include "game/hair_salon/HairToolTables.h"

#include <algorithm>

namespace hairsalon {

const std::array<int, kToolCount>& panelOrder() {
    static const std::array<int, kToolCount> order = [] {
        // The colour row keeps page 0, so the scan skips it and the twelve others fill the array
        // exactly; the razor, page 3 slot 2, lands at index 8.
        std::array<int, kToolCount> out{};
        std::size_t n = 0;
        for (int page = 1; page <= kToolPages; ++page)
            for (int slot = 0; slot < kToolsPerPage; ++slot)
                for (const ToolRow& row : kTools)
                    if (row.page == page && row.slot == slot) out[n++] = row.tool;
        return out;
    }();
    return order;
}

const PageRow& pageRow(int page) { return numberedRow(kPages, std::clamp(page, 1, kPageCount)); }

engine::Vec2 toolRestingPlace(int tool, bool tall) {
    const ToolRow& row = toolRow(tool);
    if (!row.picture) return {};
    return {row.place.x, tall ? row.tallY : row.place.y};
}

float bottleRestingX(int bottle) { return numberedRow(kBottles, bottle).x; }

}  // namespace hairsalon
