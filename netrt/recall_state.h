// What the unit functions know of the computation that they are part of.
#pragma once

#include "netrt/net.h"

// An element for each unit of the first layer, and one for each unit of the last.
inline const double* nn_input_vector = nullptr;
inline const double* nn_target_vector = nullptr;

// True while the net answers a caller, false while it is trained.
inline bool nn_recall_mode = false;

enum class boltzmann_phase { recall, clamped, free_running };
inline boltzmann_phase nn_boltzmann_phase = boltzmann_phase::recall;

// The parameters of the layer that is being computed.
inline double nn_cur_input_p1 = 0;
inline double nn_cur_transfer_p1 = 0;
inline double nn_cur_output_p1 = 0;
inline double nn_cur_output_p2 = 0;
inline double nn_cur_work_input = 0;
inline double nn_cur_work_output = 0;

inline void nn_load_layer_params(const nn_layer& layer) {
    nn_cur_input_p1 = layer.input_p1;
    nn_cur_transfer_p1 = layer.transfer_p1;
    nn_cur_output_p1 = layer.output_p1;
    nn_cur_output_p2 = layer.output_p2;
    nn_cur_work_input = layer.work_input;
    nn_cur_work_output = layer.work_output;
}

// What a unit of the last layer should answer to the current pattern.
inline double target_of(const nn_unit& unit) {
    return nn_target_vector[place_in(*nn_current_net->last_layer, unit)];
}
