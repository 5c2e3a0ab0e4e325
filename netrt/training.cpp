/*
 * Trains the current net on the patterns of a text. nn_train checks its arguments, opens the
 * patterns, allocates what the chosen order and selection need, and runs epochs until is_finished
 * says so. A step loads a pattern, recalls it if the rule needs that, measures the error, lets the
 * rule learn if the pattern is selected, and reports to the callback. A Boltzmann net then adds a
 * free running phase, and the rates decay. training_run holds the data of one run, but the
 * options, nn_sigma, nn_mu, the epoch's error and the Boltzmann phase are globals, so two runs
 * can't overlap.
 */
#include "netrt/training.h"

#include "netrt/boltzmann_rule.h"
#include "netrt/learning.h"
#include "netrt/pattern_store.h"
#include "netrt/ranking.h"
#include "netrt/recall.h"
#include "netrt/recall_state.h"
#include "netrt/reserve.h"
#include "netrt/train_options.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace {

struct training_run {
    nn_net& net;
    nn_train_callback callback;
    bool binarize;

    int pattern_count = 0;
    int steps = 0;                    // in an epoch
    dos::block<std::int16_t> order{}; // only if the patterns are shuffled
    nn_ranking ranking{};             // only if the worst are selected
    int epoch = 0;
    bool stopped = false;
};

// Releases what other modules hold for a run, however it ends.
struct run_cleanup {
    // nn_train creates this before prepare opens anything, so an error return halfway through
    // prepare releases the same things as a full run.
    ~run_cleanup() {
        nn_close_patterns();
        nn_boltzmann_stats = {};
    }
};

// The sum of the pattern errors in this epoch.
double nn_epoch_error = 0;

bool is_boltzmann(const nn_net& net) { return net.rule == learning_rule::boltzmann; }

// These two work on a layer between the inputs and the outputs.
int layers_needed(learning_rule rule) {
    return rule == learning_rule::boltzmann || rule == learning_rule::rce ? 3 : 2;
}

// For these rules present_pattern leaves out the recall, and nn_pattern_error gives 0.
bool computes_own_layers(learning_rule rule) {
    return rule == learning_rule::hopfield || rule == learning_rule::boltzmann || rule == learning_rule::bam;
}

bool selects_worst() {
    return nn_learn_selection == NN_SELECT_WORST_N || nn_learn_selection == NN_SELECT_WORST_PERCENT;
}

bool alloc_buffers(training_run& run) {
    if (nn_pattern_order == NN_ORDER_SHUFFLED) {
        run.order = nn_alloc_block<std::int16_t>(run.pattern_count, reserve::records);
        if (!run.order)
            return false;
    }
    if (!nn_alloc_pattern_vectors(run.net))
        return false;
    // A ranking needs each pattern once per epoch. Random draws can repeat some and miss others,
    // so they get none.
    if (nn_pattern_order == NN_ORDER_RANDOM || !selects_worst())
        return true;
    run.ranking = nn_alloc_ranking(run.pattern_count);
    return static_cast<bool>(run.ranking);
}

int prepare(training_run& run, std::string_view text_name) {
    if (is_boltzmann(run.net) && !nn_boltzmann_alloc_stats())
        return NN_ERR_MEMORY;
    // One number tells three things: above 0 it is the count, 0 means no patterns, and below 0 it
    // is an error number with its sign turned, so -5 is passed on as 5.
    const int count = nn_open_patterns(text_name, run.net);
    if (count <= 0)
        return count == 0 ? NN_ERR_NO_PATTERNS : -count;

    run.pattern_count = count;
    // Only random draws can make an epoch longer or shorter than the file: 10 patterns with an
    // nn_select_count of 25 give 25 steps. In the other orders steps and patterns are equal in
    // number, so the order and the ranking can be indexed by step.
    run.steps = nn_pattern_order == NN_ORDER_RANDOM && nn_select_count > 0 ? nn_select_count : count;
    if (!alloc_buffers(run))
        return NN_ERR_MEMORY;
    return nn_cache_patterns(count) ? NN_OK : NN_ERR_FILE;
}

// decay writes the changed rates back into the net, so without this a new run goes on from where
// the last one ended.
void restart_rates(nn_net& net) {
    net.sigma = net.sigma_start;
    net.mu = net.mu_start;
}

// The const covers the net object itself; the connections reached through it are still written.
void drop_momentum(const nn_net& net) {
    for (const nn_layer& layer : layers_of(net))
        for (const nn_unit& unit : units_of(layer))
            for (nn_connection& link : links_of(unit))
                link.last_change = 0;
}

// Takes back what decay has done to the work values and clears what the units have kept in aux.
void reset_layers_and_units(const nn_net& net) {
    for (nn_layer& layer : layers_of(net)) {
        layer.work_input = layer.input_p1;
        layer.work_transfer = layer.transfer_p1;
        layer.work_output = layer.output_p1;
        for (nn_unit& unit : units_of(layer))
            unit.aux = 0;
    }
}

// Swaps each place with a random one between itself and the end, so every pattern stays in exactly
// once. With 4 patterns, place 0 draws among 4 places, place 1 among 3, and the last has nothing
// left to draw.
void shuffle(std::span<std::int16_t> order) {
    std::iota(order.begin(), order.end(), 1);
    const int count = static_cast<int>(order.size());
    for (int place = 0; place < count - 1; ++place)
        std::swap(order[place], order[place + dos::rand_below(count - place)]);
}

// Steps and patterns count from 1.
std::int16_t pattern_of_step(const training_run& run, int step) {
    switch (nn_pattern_order) {
    case NN_ORDER_SHUFFLED: return run.order[step - 1];
    case NN_ORDER_RANDOM: return dos::rand_below(run.pattern_count) + 1;
    default: return step;
    }
}

// Ranks the patterns without noise or learning, and gives the sum of their errors; nothing if one can't be
// read.
std::optional<double> nn_evaluate_patterns(training_run& run) {
    double sum = 0;
    for (int step = 1; step <= run.steps; ++step) {
        const std::int16_t pattern = pattern_of_step(run, step);
        if (!nn_load_pattern(pattern, input_noise::off))
            return std::nullopt;
        nn_recall(recall_purpose::training, run.binarize);
        const double error = nn_pattern_error(run.net.rule);
        run.ranking.entries[step - 1] = {pattern, error};
        sum += error;
    }
    nn_settle_places(run.ranking);
    return sum;
}

// A percentage is cut to whole patterns: 50 percent of 7 is 3.5, which gives 3. A share of less
// than one pattern selects none.
double worst_count(const training_run& run) {
    if (nn_learn_selection == NN_SELECT_WORST_N)
        return nn_select_count;
    return std::trunc(run.pattern_count * nn_select_value / 100);
}

bool is_selected(const training_run& run, int pattern, double error) {
    switch (nn_learn_selection) {
    case NN_SELECT_ALL: return true;
    // An error equal to the limit is not learned.
    case NN_SELECT_ABOVE: return error > nn_select_value;
    default: return run.ranking && place_of(run.ranking, pattern) < worst_count(run);
    }
}

void report_step(training_run& run, int index, double error) {
    // The two phases of a Boltzmann machine can have more steps than the callback can count.
    const auto capped = [](int number) { return static_cast<std::int16_t>(std::min(number, INT16_MAX)); };
    const int total = is_boltzmann(run.net) ? 2 * run.steps : run.steps;
    // Any answer but 0 stops the run. The loops look at the flag between steps, so the current
    // step has already done its learning.
    run.stopped = run.callback(capped(run.epoch), capped(total), capped(index), error) != 0;
}

bool present_pattern(training_run& run, int step) {
    const std::int16_t pattern = pattern_of_step(run, step);
    if (!nn_load_pattern(pattern, input_noise::as_set))
        return false;
    if (!computes_own_layers(run.net.rule))
        nn_recall(recall_purpose::training, run.binarize);

    // Taken before the rule learns, so it judges the weights as the steps before have left them.
    const double error = nn_pattern_error(run.net.rule);
    nn_epoch_error += error;
    // The errors of the first epoch don't count: the second still goes by those before any learning.
    if (run.ranking && run.epoch > 1)
        run.ranking.entries[step - 1] = {pattern, error};
    if (is_selected(run, pattern, error))
        run.net.learn(run.binarize);
    report_step(run, step, error);
    return true;
}

// Runs as many steps again without loading patterns, and numbers them on: after 10 steps the
// callback sees 11 to 20, each with an error of 0. A stop skips the remaining steps but not the
// weight update.
void finish_boltzmann_epoch(training_run& run) {
    nn_boltzmann_phase = boltzmann_phase::free_running;
    for (int step = 1; step <= run.steps && !run.stopped; ++step) {
        run.net.learn(run.binarize);
        report_step(run, run.steps + step, 0);
    }
    nn_boltzmann_update_weights(run.pattern_count);
}

// Multiplies each value by its own rate once per epoch, so the change is geometric: a
// work_transfer of 40 with a transfer_p2 of 0.9 goes to 36 and then to 32.4. The last epoch of a
// run decays too.
void decay(nn_net& net) {
    nn_sigma = static_cast<double>(net.sigma) * net.sigma_rate;
    nn_mu = static_cast<double>(net.mu) * net.mu_rate;
    net.sigma = nn_sigma;
    net.mu = nn_mu;
    for (nn_layer& layer : layers_of(net)) {
        layer.work_input *= layer.input_p2;
        layer.work_transfer *= layer.transfer_p2;
        layer.work_output *= layer.output_p2;
    }
}

// False if a pattern can't be read.
bool run_epoch(training_run& run) {
    ++run.epoch;
    nn_epoch_error = 0;
    // The net keeps the rates from epoch to epoch; the globals hold them while one runs.
    nn_sigma = run.net.sigma;
    nn_mu = run.net.mu;
    if (run.order)
        shuffle(run.order.span());
    // This asks whether a sum came back, not whether it is 0: an optional that holds 0 still
    // counts as true.
    if (run.ranking && run.epoch == 1 && !nn_evaluate_patterns(run))
        return false;
    // Only now, because the recalls of the evaluation would end the clamped phase.
    if (is_boltzmann(run.net))
        nn_boltzmann_start_epoch();

    for (int step = 1; step <= run.steps && !run.stopped; ++step)
        if (!present_pattern(run, step))
            return false;

    if (is_boltzmann(run.net))
        finish_boltzmann_epoch(run);
    // The errors entered during this epoch decide the selection in the next.
    if (run.ranking)
        nn_settle_places(run.ranking);
    decay(run.net);
    return true;
}

// Tested after an epoch, so one runs even if max_cycles is 0. The mean must be below the limit, so
// a limit of 0 never ends a run. Rules whose pattern error is always 0 end after their first epoch
// if the limit is above 0.
bool is_finished(const training_run& run) {
    return run.stopped || run.epoch >= run.net.max_cycles || nn_epoch_error / run.steps < run.net.error_limit;
}

int run_epochs(training_run& run) {
    // Not every rule recalls, so the mode may still be that of the last answer.
    nn_recall_mode = false;
    do {
        if (!run_epoch(run))
            return NN_ERR_FILE;
    } while (!is_finished(run));
    return NN_OK;
}

} // namespace

// Needs nn_current_net to be set. A net without units gives NN_OK without a call of the callback,
// but the name and the callback are checked first.
int nn_train(std::string_view text_name, nn_train_callback callback, bool restart, bool reset_units,
             bool binarize) {
    nn_net& net = *nn_current_net;
    if (text_name.empty())
        return NN_ERR_EMPTY_NAME;
    if (!callback)
        return NN_ERR_NULL;
    if (net.unit_count == 0)
        return NN_OK;
    if (net.layer_count < layers_needed(net.rule))
        return NN_ERR_DIMENSIONS;

    dos::srand(dos::time());
    const run_cleanup cleanup;
    training_run run{net, callback, binarize};
    if (const int error = prepare(run, text_name))
        return error;

    if (restart)
        restart_rates(net);
    // Only a backprop run that goes on from an earlier one keeps the last weight changes.
    if (restart || net.rule != learning_rule::backprop)
        drop_momentum(net);
    if (reset_units)
        reset_layers_and_units(net);
    return run_epochs(run);
}

double nn_pattern_error(learning_rule rule) {
    if (computes_own_layers(rule) || rule == learning_rule::competitive)
        return 0;
    // Targets of 1 and 0 with outputs of 0.8 and 0.1 give 0.04 + 0.01 = 0.05.
    double sum = 0;
    for (const nn_unit& unit : units_of(*nn_current_net->last_layer)) {
        const double difference = target_of(unit) - unit.out;
        sum += difference * difference;
    }
    return sum;
}
