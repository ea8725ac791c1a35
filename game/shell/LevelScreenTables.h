#pragma once
#include <array>
#include <cstddef>

#include "engine/base/Geometry.h"

// The activity map's layout: the five activities and the decor, in design units of the map layer.
struct MapActivity {
    const char* buildingPicture;
    engine::Vec2 buildingPosition;
    bool buildingMirrored;
    engine::Vec2 boardPosition;
    bool boardMirrored;
    const char* labelKey;
};

// Activity n = index + 1: hair salon, spa, make-up, dress-up, photo booth.
inline const std::array<MapActivity, 5> kMapActivities = {{
    {"LS_hair_salon.png", {374, 276}, false, {203, 153}, true, "Hair salon"},
    {"LS_spa.png", {595, 523}, false, {445, 457}, true, "Spa"},
    {"LS_makeup.png", {120, 587}, false, {112, 448}, false, "Makeup"},
    {"LS_dressup.png", {552, 771}, true, {641, 675}, false, "Dressup"},
    {"LS_phot.png", {316, 884}, true, {281, 747}, false, "Photo"},
}};

inline const engine::Vec2 kExtraTreePosition{736, 193};
inline const std::array<engine::Vec2, 5> kTreePositions = {
    {{179, 238}, {696, 799}, {147, 737}, {5320, 8970}, {4640, 10870}}};
inline const std::array<engine::Vec2, 4> kSmallTreePositions = {{{500, 74}, {542, 931}, {8, 682}, {766, 498}}};
inline const std::array<engine::Vec2, 4> kPumpkinPositions = {{{122, 899}, {553, 901}, {733, 600}, {7660, 4980}}};
inline const std::array<engine::Vec2, 3> kLightPositions = {{{149, 948}, {195, -15}, {667, -25}}};
inline const std::array<engine::Vec2, 11> kTree1Positions = {{{522, 970},
                                                              {510, 816},
                                                              {398, 613},
                                                              {86, 329},
                                                              {120, 24},
                                                              {258, 2},
                                                              {346, -60},
                                                              {497, -80},
                                                              {713, -10},
                                                              {392, 63},
                                                              {783, 277}}};
