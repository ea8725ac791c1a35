#pragma once
#include <array>
#include <cstddef>

// The screens number their tools, pages, categories and voices from 1, and their tables hold thing n as row n - 1.
// The row of number n; a number the table does not hold gets a row of the row type's defaults, so a stray number
// finds no picture, no handler and no voice rather than another thing's row.
template <typename Row, std::size_t N>
const Row& numberedRow(const std::array<Row, N>& table, int n) {
    static const Row none{};
    return n >= 1 && static_cast<std::size_t>(n) <= N ? table[static_cast<std::size_t>(n - 1)] : none;
}
