#include "xordemo/network.h"

#include "netrt/netrt.h"
#include "platform/cp437.h"
#include "platform/memory.h"
#include "platform/process.h"
#include "wintk/message_box.h"
#include "wintk/startup.h"
#include "xordemo/title.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr const char* no_net = "Neuronales Netz konnte nicht geladen werden.";
constexpr const char* no_patterns = "Fehler beim konvertieren der Lernmusterdatei.";
constexpr const char* no_table = "Fehler beim Ermitteln der Netzdimensionen.";
constexpr const char* no_output_vector = "Fehler beim Einlesen der Netzdimensionen.";
constexpr const char* no_pattern_input = "Fehler beim Einlesen der Inputmuster.";
constexpr const char* no_pattern_output = "Fehler beim Einlesen der Outputmuster.";

constexpr std::int16_t no_binarizing = 0;

// No unit can put this out, since it is beyond the range of a float.
constexpr double no_answer = 1e300;

struct xor_pattern {
    double* input;
    double* output;
};

bool started = false;
// While this is set, nothing but an error box waits for the user.
bool only_error_boxes = false;
nn_net* xor_net = nullptr;
dos::block<xor_pattern> xor_patterns;
dos::block<double> xor_output;
std::int16_t xor_pattern_count = 0;
std::int16_t xor_input_count = 0;
std::int16_t xor_output_count = 0;

// Closing the window is an orderly end, but not at an error box.
void fail_if_closed_at_error_box() {
    if (only_error_boxes && dos::exit_code() == EXIT_SUCCESS)
        dos::exit(EXIT_FAILURE);
}

[[noreturn]] void fail(const char* message,
                       const char* consequence = "Die Initialisierung wird abgebrochen!") {
    only_error_boxes = true;
    ui_error(xor_title, cp437("────────"), message, consequence);
    dos::exit(EXIT_FAILURE);
}

// A count of 0 fails too.
template <typename T>
T* allocate(std::size_t count, const char* complaint) {
    void* memory = ui_alloc(count * sizeof(T));
    if (!memory)
        fail(complaint);
    return static_cast<T*>(memory);
}

void allocate_tables() {
    xor_patterns =
        dos::block<xor_pattern>(allocate<xor_pattern>(xor_pattern_count, no_table), xor_pattern_count);
    // Some nets accept patterns with fewer outputs than they write, so there is room for the widest layer.
    const int room = xor_output_count == 0 ? 0 : NN_MAX_UNITS;
    xor_output = dos::block<double>(allocate<double>(room, no_output_vector), room);
}

void read_patterns(std::FILE* stream) {
    // The window has two inputs to show.
    if (xor_input_count == 1)
        fail(no_pattern_input);
    if (!dos::seek(stream, 0))
        fail(no_patterns);
    for (xor_pattern& pattern : xor_patterns) {
        pattern.input = allocate<double>(xor_input_count, no_pattern_input);
        pattern.output = allocate<double>(xor_output_count, no_pattern_output);
        if (!dos::read_doubles(stream, std::span(pattern.input, xor_input_count)) ||
            !dos::read_doubles(stream, std::span(pattern.output, xor_output_count)))
            fail(no_patterns);
    }
}

} // namespace

void xor_init() {
    started = true;
    only_error_boxes = true;
    dos::atexit(fail_if_closed_at_error_box);
    dos::atexit(xor_cleanup);
    ui_init({.mode = bgi::graph_mode::rows_350,
             .quiet = false,
             .max_windows = 10,
             .max_items = 200,
             .allocate = true});

    if (nn_command(nullptr, NN_CMD_LOAD, "ke.net", &xor_net) != NN_OK)
        fail(no_net);
    dos::file pattern_file;
    if (nn_command(xor_net, NN_CMD_CONVERT, "net.lrn", "net.pat", &pattern_file, &xor_input_count,
                   &xor_output_count, &xor_pattern_count) != NN_OK)
        fail(no_patterns);
    allocate_tables();
    read_patterns(pattern_file.get());
    only_error_boxes = false;
}

int xor_patterns_loaded() { return xor_pattern_count; }

std::array<double, 2> xor_inputs(int index) {
    return {xor_patterns[index].input[0], xor_patterns[index].input[1]};
}

double xor_recall(int index) {
    const double* input = xor_patterns[index].input;
    xor_output[0] = no_answer;
    if (nn_command(xor_net, NN_CMD_RECALL, input, xor_output.data(), no_binarizing) != NN_OK)
        fail("Fehler beim Recall des trainierten Netzes!", "Das Programm wird beendet!");
    // A net without an output unit writes nothing. That shows at the first recall, before the window opens.
    if (xor_output[0] == no_answer)
        fail(no_output_vector);
    return xor_output[0];
}

void xor_cleanup() {
    if (!std::exchange(started, false))
        return;
    nn_command(std::exchange(xor_net, nullptr), NN_CMD_FREE);
    for (const xor_pattern& pattern : xor_patterns) {
        dos::free(pattern.input);
        dos::free(pattern.output);
    }
    xor_patterns = {};
    xor_output = {};
    xor_pattern_count = 0;
    ui_shutdown(/*free_tables=*/true);
}
