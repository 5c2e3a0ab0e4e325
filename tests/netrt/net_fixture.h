// What the tests of the run time share: a PC, a scratch folder, and short ways to load, train and ask a net.
#pragma once

#include "netrt/net.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_pc.h"
#include "tools/typical_nets.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using values = std::vector<double>;

struct pattern {
    values input;
    values output = {};
};

using pattern_set = std::vector<pattern>;

inline const pattern_set xor_patterns = {{{0, 0}, {0}}, {{0, 1}, {1}}, {{1, 0}, {1}}, {{1, 1}, {0}}};

std::string pattern_text(const pattern_set& patterns);

// One call of the training callback.
struct step {
    int epoch;
    int total;
    int index;
    double error;
};

struct training_flags {
    bool restart = true;
    bool reset_units = true;
    bool binarize = false;
};

// Every test also shows that the heap is left as it was found.
class net_fixture : public testing::Test {
protected:
    ~net_fixture() override;

    // These replace `net` by the one in the file, or by null, and give the result of loading it.
    int load_file(const char* name);
    int load_image(const std::string& image);
    // The plan must be sound.
    void load(const net_plan& plan);
    void release();

    // Trains from "patterns.lrn", and notes the callback's calls in `steps`.
    int train_from_file(const training_flags& flags = {});
    int train(const pattern_set& patterns, const training_flags& flags = {});
    void set_options(const nn_train_request& request);

    values answer(const values& input, bool binarize = false);
    std::string saved_image();

    nn_layer& layer(int index) const;
    nn_unit& unit(int number) const { return *net->unit_table[number]; }
    values weights_of(int number) const;
    // One field of each unit of a layer.
    values all(float nn_unit::*field, int layer_index) const;

    scripted_pc machine;
    scratch_folder folder;
    nn_net* net = nullptr;
    std::vector<step> steps;
    // Runs in the callback; true stops the training.
    std::function<bool()> after_step = [] { return false; };

private:
    std::size_t blocks_before_ = blocks_in_use();

    static std::size_t blocks_in_use();
};

inline auto is_near(const values& expected, double tolerance = 1e-6) {
    return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}
