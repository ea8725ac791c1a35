#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

// The hair-layout table "HairSalonConfig.plist": where the salon's face parts sit and where every strand is rooted.
// Loaded once at start-up and kept for the whole run; positions come back scaled to the window.
class HairSalonViewConfig {
public:
    HairSalonViewConfig() = delete;

    // Loads "HairSalonConfig.plist" through the asset search paths.
    static void Initialize();
    // Loads a table from an asset name or absolute path in place of the one held (start-up and tests).
    static void LoadFile(const std::string& file);

    // Window position of a named face part; a missing entry gives (0, 0).
    static engine::Vec2 PositionOfObject(const std::string& name);
    // Window position of the root of front strand i.
    static engine::Vec2 PositionOfFrontHair(int32_t i);
    // Window position of the root of back strand i.
    static engine::Vec2 PositionOfBackHair(int32_t i);
    // Number of front strands: the run of keys "0", "1", ... present under "FrontHair" / "PosX", at most 300.
    static int32_t totalFrontHair();
    // Number of back strands, counted the same way under "BackHair".
    static int32_t totalBackHair();
};
