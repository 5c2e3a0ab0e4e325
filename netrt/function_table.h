// The rows of the tables of input, transfer and output functions. A function's kind is its row; row 0 is
// empty. Ids, defaults and labels are there for tools that build nets.
#pragma once

#include "netrt/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>

template <typename Function, typename SecondFunction = Function>
struct nn_func_entry {
    std::int16_t id;
    Function function;
    SecondFunction second_function; // a transfer function's derivative, else null
    float default_p1;
    float default_p2;
};

// A bound that leaves its side of a range open.
constexpr float NN_OPEN = 1e30F;

// The values that nn_parameter accepts, the bounds included.
struct nn_func_range {
    float min1;
    float max1;
    float min2;
    float max2;
};

struct nn_func_labels {
    nn_label label1;
    nn_label label2;
};

template <typename Row, std::size_t Rows, typename Kind>
bool has_row(const std::array<Row, Rows>& table, Kind kind) {
    const auto row = static_cast<std::size_t>(kind);
    return row != 0 && row < table.size();
}

// A net may give any kind to a function that is never called; such a kind gets the empty row.
template <typename Row, std::size_t Rows, typename Kind>
const Row& row_of(const std::array<Row, Rows>& table, Kind kind) {
    return table[has_row(table, kind) ? static_cast<std::size_t>(kind) : 0];
}
