// The records of a net: a chain of layers, each a chain of units, each with an array of incoming
// connections. Units are numbered from 1 in layer order, without gaps; number 0 is the bias unit.
#pragma once

#include "netrt/netrt.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

constexpr std::int16_t NN_NET_MAGIC = 4711;
constexpr std::int16_t NN_BIAS_NUMBER = 0;

// The most connections that one unit can have.
constexpr int NN_MAX_LINKS = 5957;

enum class learning_rule : std::int16_t {
    backprop = 1,
    perceptron,
    adaline,
    madaline,
    hopfield,
    competitive,
    counterprop,
    boltzmann,
    bam,
    rce,
};

enum class input_function : std::int16_t {
    weighted_sum = 1,
    weighted_product,
    sign_count,
    normalized_sum,
    hamming,
    euclid,
    angle,
};

enum class transfer_function : std::int16_t {
    linear = 1,
    logistic,
    tanh,
    sine,
    sign,
    ramp,
    step,
    threshold,
    stochastic,
    annealed, // the same as stochastic, but hot by default
    hold_step,
    radius_test,
};

enum class output_function : std::int16_t {
    linear = 1,
    max,
    max_positive,
    max_act,
    angle_window,
    k_winners,
    conscience,
};

// Any other value marks the output layer too.
enum class layer_type : std::int16_t { hidden, input, output };

enum class unit_mode : std::int16_t {
    fresh,
    plain, // every connection counts and learns, whatever its type
    typed, // each connection acts as its type says
    fixed, // typed, and made by the RCE rule
};

enum class link_type : std::uint8_t {
    trainable,
    last_trainable = 2, // the types up to this one act alike
    fixed,
    scaled, // fixed, and multiplied by the layer's input_p1
    clamp,  // no part of the sum: it gives its unit the state to start from
};

struct nn_connection {
    std::int16_t source;
    link_type type;
    float weight;
    float last_change;
};

struct nn_unit {
    std::int16_t number;
    float net_input;
    float act;
    float out;
    float aux; // backpropagation's error sum, an RCE prototype's radius, or the bias of a conscience
    unit_mode mode;
    std::int16_t link_count;
    nn_connection* links;
    nn_unit* next;
};

struct nn_layer;

using nn_input_fn = double (*)(const nn_unit& unit);
using nn_curve_fn = double (*)(double net_input);
using nn_stateful_fn = double (*)(double net_input, double state);
using nn_layer_fn = void (*)(nn_layer& layer);
// Most transfer functions are curves. Two also need a value that the unit keeps, and one takes over the
// whole layer.
using nn_transfer_fn = std::variant<nn_curve_fn, nn_stateful_fn, nn_layer_fn>;
// One learning step for the current pattern. A negative result tells that memory ran out.
using nn_learn_fn = double (*)(bool binarize);

struct nn_layer {
    std::int16_t ordinal; // a hidden layer's place in the chain, else 0
    layer_type type;

    input_function input_kind;
    nn_input_fn input_fn;
    nn_input_fn input_fn2;
    float input_p1;
    float input_p2;

    transfer_function transfer_kind;
    nn_transfer_fn transfer_fn;
    nn_curve_fn transfer_deriv;
    float transfer_p1;
    float transfer_p2;

    output_function output_kind;
    nn_layer_fn output_fn;
    nn_layer_fn output_fn2;
    float output_p1;
    float output_p2;

    // Each starts as its function's p1 and is multiplied by its p2 after every epoch.
    double work_input;
    double work_transfer;
    double work_output;

    std::int16_t unit_count;
    std::int16_t first_number;
    nn_unit* first_unit;
    nn_layer* prev;
    nn_layer* next;
};

// The `kept` bytes are the net compiler's own; they are saved as they were loaded.
struct nn_net {
    std::int16_t magic;
    std::array<std::byte, 41> kept1;
    learning_rule rule;
    std::array<std::byte, 2> kept2;
    nn_learn_fn learn;
    std::array<std::byte, 12> kept3;

    std::int16_t max_cycles;
    float error_limit;
    float sigma_start;
    float sigma;
    float sigma_rate;
    float mu_start;
    float mu;
    float mu_rate;

    std::int16_t unit_count; // without the bias unit
    std::int16_t layer_count;
    nn_layer* last_layer;
    nn_layer* first_layer;
    nn_unit bias_unit;
    nn_unit** unit_table; // every unit by its number
};

// The net of the command that is being carried out, and its unit table.
inline nn_net* nn_current_net = nullptr;
inline nn_unit** nn_current_table = nullptr;

// Records that are linked by `next`, for a range-based for. It is its own iterator.
template <typename Record>
struct nn_chain {
    Record* at;

    nn_chain begin() const { return *this; }
    nn_chain end() const { return {nullptr}; }
    Record& operator*() const { return *at; }
    void operator++() { at = at->next; }
    bool operator==(const nn_chain&) const = default;
};

inline nn_chain<nn_layer> layers_from(nn_layer* first) { return {first}; }
inline nn_chain<nn_layer> layers_of(const nn_net& net) { return {net.first_layer}; }
inline nn_chain<nn_unit> units_of(const nn_layer& layer) { return {layer.first_unit}; }

inline std::span<nn_connection> links_of(const nn_unit& unit) {
    return {unit.links, static_cast<std::size_t>(unit.link_count)};
}

// The net must have one.
inline nn_layer& second_layer(const nn_net& net) { return *net.first_layer->next; }

inline bool holds(const nn_layer& layer, int unit_number) {
    return unit_number >= layer.first_number && unit_number < layer.first_number + layer.unit_count;
}

// Counted from 0.
inline int place_in(const nn_layer& layer, const nn_unit& unit) { return unit.number - layer.first_number; }

inline nn_unit& source_of(const nn_connection& link) { return *nn_current_table[link.source]; }

// What arrives over a connection.
inline double signal_of(const nn_connection& link) { return source_of(link).out; }

inline bool is_trainable(const nn_connection& link) { return link.type <= link_type::last_trainable; }
