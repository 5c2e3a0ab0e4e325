#include "netrt/noise.h"

#include "netrt/train_options.h"
#include "platform/random.h"

#include <cmath>

namespace {

// Noise is drawn in thousandths.
constexpr int grades = 1000;

double draw_below_one() { return dos::rand_below(grades) / static_cast<double>(grades); }
double draw_up_to_one() { return dos::rand_below(grades + 1) / static_cast<double>(grades); }

double uniform_noise(double lower, double upper) {
    return lower + dos::rand_below(grades + 1) * (upper - lower) / grades;
}

// By the method of Box and Muller.
double gaussian_noise(double deviation, double mean) {
    constexpr double full_turn = 6.283185308;
    double size = draw_below_one();
    const double turn = draw_below_one();
    while (size == 0)
        size = draw_below_one();
    return std::sqrt(-2 * std::log(size)) * deviation * std::sin(turn * full_turn) + mean;
}

double flipped(double component) {
    switch (nn_flip_kind) {
    case NN_FLIP_RANDOM: return dos::rand_below(2);
    case NN_FLIP_INVERT: return component <= 0 ? 1 : 0;
    case NN_FLIP_ZERO: return 0;
    default: return 1;
    }
}

void flip_some(std::span<double> input, double probability, double most_flips) {
    int flips = 0;
    for (double& component : input) {
        if (draw_up_to_one() <= probability && flips < most_flips) {
            component = flipped(component);
            ++flips;
        }
    }
}

} // namespace

void nn_add_noise(std::span<double> input) {
    if (nn_noise_mode == NN_NOISE_UNIFORM) {
        for (double& component : input)
            component += uniform_noise(nn_noise_a, nn_noise_b);
    } else if (nn_noise_mode == NN_NOISE_GAUSS) {
        for (double& component : input)
            component += gaussian_noise(nn_noise_a, nn_noise_b);
    } else if (nn_noise_mode == NN_NOISE_FLIP) {
        flip_some(input, nn_noise_a, nn_noise_b);
    }
}
