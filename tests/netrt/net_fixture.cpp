/*
 * Does the work behind the short calls of the tests. Nets and patterns travel through real files
 * in the scratch folder: load_image() writes test.net and loads it, saved_image() writes the same
 * name and reads it back, and train() leaves patterns.lrn for train_from_file(). All of them work
 * on the one `net`, which is released before another is loaded and at the end of the test, when
 * the heap is counted.
 */
#include "tests/netrt/net_fixture.h"

#include "platform/format.h"
#include "platform/memory.h"

#include <utility>

namespace {

// The callback is a plain function, so it finds its test here.
std::function<bool(const step&)> step_listener;

// Needs a listener, which train_from_file() sets before each training. A true from it arrives as 1
// and stops the training.
std::int16_t pass_step_on(std::int16_t epoch, std::int16_t total, std::int16_t index, double error) {
    return step_listener({epoch, total, index, error});
}

std::string vector_text(const char* keyword, const values& vector) {
    std::string text = keyword;
    // 17 significant digits bring every finite double back exactly when the text is read.
    for (const double component : vector)
        text += dos::format(" %.17g", component);
    return text + "\n";
}

} // namespace

// The set must not be empty, since the first pattern gives the lengths for all. xor_patterns
// begins "muster 4 input_elemente 2 output_elemente 1", then "i 0 0" and "o 0".
std::string pattern_text(const pattern_set& patterns) {
    std::string text = dos::format("muster %zu input_elemente %zu output_elemente %zu\n", patterns.size(),
                                   patterns.front().input.size(), patterns.front().output.size());
    for (const pattern& each : patterns)
        text += vector_text("i", each.input) + (each.output.empty() ? "" : vector_text("o", each.output));
    return text;
}

// The budget is lifted first, so that one set by a test does not outlive it, and the net must be
// gone before the blocks are counted.
net_fixture::~net_fixture() {
    dos::set_heap_budget({});
    release();
    EXPECT_EQ(blocks_in_use(), blocks_before_);
}

std::size_t net_fixture::blocks_in_use() { return dos::heap_in_use().blocks; }

int net_fixture::load_file(const char* name) {
    release();
    return nn_load(name, &net);
}

int net_fixture::load_image(const std::string& image) {
    write_file("test.net", image);
    return load_file("test.net");
}

// ASSERT_EQ needs a function without a result and leaves only this one; the calling test goes on.
void net_fixture::load(const net_plan& plan) { ASSERT_EQ(load_image(net_image(plan)), NN_OK); }

void net_fixture::release() {
    if (net) {
        // `net` becomes null before the release, so a second call, such as the destructor's, does
        // nothing.
        EXPECT_EQ(nn_release(std::exchange(net, nullptr)), NN_OK);
    }
}

int net_fixture::train_from_file(const training_flags& flags) {
    steps.clear();
    step_listener = [this](const step& latest) {
        // The step is noted before after_step() runs, which can therefore look at it in `steps`.
        steps.push_back(latest);
        return after_step();
    };
    return nn_learn(net, "patterns.lrn", pass_step_on, flags.restart, flags.reset_units, flags.binarize);
}

int net_fixture::train(const pattern_set& patterns, const training_flags& flags) {
    write_file("patterns.lrn", pattern_text(patterns));
    return train_from_file(flags);
}

void net_fixture::set_options(const nn_train_request& request) {
    EXPECT_EQ(nn_options(nullptr, &request), NN_OK);
}

values net_fixture::answer(const values& input, bool binarize) {
    // The output has the size of the last layer, but nothing checks the input: it must have as
    // many values as the net reads.
    values output(net->last_layer->unit_count);
    EXPECT_EQ(nn_run(net, input.data(), output.data(), binarize), NN_OK);
    return output;
}

std::string net_fixture::saved_image() {
    EXPECT_EQ(nn_save(net, "test.net"), NN_OK);
    return read_file("test.net");
}

// The index counts from 0 and must be that of an existing layer, as the walk does not look for the
// end.
nn_layer& net_fixture::layer(int index) const {
    nn_layer* found = net->first_layer;
    for (int i = 0; i < index; ++i)
        found = found->next;
    return *found;
}

values net_fixture::weights_of(int number) const {
    values weights;
    for (const nn_connection& link : links_of(unit(number)))
        weights.push_back(link.weight);
    return weights;
}

values net_fixture::all(float nn_unit::*field, int layer_index) const {
    values found;
    for (const nn_unit& each : units_of(layer(layer_index)))
        found.push_back(each.*field);
    return found;
}
