#pragma once
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace salontest {

// Writes a hair-layout table with the eight face parts and front / back strands rooted where root(side, i) says
// (side 0 front, 1 back); for tables too long to keep as fixtures.
inline void writeLayoutTable(const std::string& path, int32_t front, int32_t back,
                             const std::function<engine::Vec2(int, int32_t)>& root) {
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const char* part : {"Character_EyeWhitePart", "Character_EyeLance1", "Character_EyeLance2", "Character_Body",
                             "Character_EyeBrow", "Character_Lips", "Character_EyeLash", "Character_EyeAnimation"}) {
        out << "<key>" << part << "</key><dict><key>PosX</key><string>384</string>"
            << "<key>PosY</key><string>600</string></dict>\n";
    }
    const int32_t counts[2] = {front, back};
    const char* sides[2] = {"FrontHair", "BackHair"};
    for (int side = 0; side < 2; ++side) {
        out << "<key>" << sides[side] << "</key><dict>\n";
        for (int axis = 0; axis < 2; ++axis) {
            out << "<key>" << (axis == 0 ? "PosX" : "PosY") << "</key><dict>\n";
            for (int32_t i = 0; i < counts[side]; ++i) {
                const engine::Vec2 p = root(side, i);
                out << "<key>" << i << "</key><string>" << (axis == 0 ? p.x : p.y) << "</string>\n";
            }
            out << "</dict>\n";
        }
        out << "</dict>\n";
    }
    out << "</dict>\n</plist>\n";
}

}  // namespace salontest
