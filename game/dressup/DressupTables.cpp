/*
 * Finds a category's figure row through its tinted layer, otherwise its plain one.
 */
#include "game/dressup/DressupTables.h"

namespace dressup {

const FigureLayerRow& figureRowOf(const DressCategory& row) {
    return row.tinted ? *figureRowKeeping(row.tinted) : *figureRowKeeping(row.plain);
}

}  // namespace dressup
