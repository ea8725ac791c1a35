/*
 * Row lookups scan small constant tables and return a pointer into them, or null when the tool has
 * no row.
 */
#include "game/spa/SpaViewTables.h"

namespace spa {

const WashSet* washSetOf(int tool) {
    for (const WashSet& set : kWashSets) {
        if (tool == set.maskTool || tool == set.showerTool || tool == set.towelTool) return &set;
    }
    return nullptr;
}

bool isShower(int tool) {
    const WashSet* set = washSetOf(tool);
    // The cucumber shower, 20, is in no wash set, so it needs its own test; towel 3 finds a set
    // but gives false.
    return (set && set->showerTool == tool) || tool == kCucumberShower;
}

const StrokeRow* strokeOf(int tool) {
    for (const StrokeRow& row : kStrokes) {
        if (row.tool == tool) return &row;
    }
    return nullptr;
}

const RubRow* rubOf(int tool) {
    for (const RubRow& row : kRubs) {
        if (row.tool == tool) return &row;
    }
    return nullptr;
}

}  // namespace spa
