// What it costs to show a picture: planes into colours, and colours into a window of twice the size.

#include "platform/bgi.h"
#include "platform/frame.h"
#include "platform/host/scaler.h"
#include "platform/random.h"
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_pc.h"

#include <benchmark/benchmark.h>

namespace {

// Each byte of each plane gets its own random number, cut to its low eight bits, so neighbouring
// pixels differ in colour. The graphics mode is set first, since the noise has to go into the
// planes of that mode.
void fill_screen_with_noise() {
    bgi::initgraph(bgi::driver::vga, bgi::graph_mode::rows_480, "");
    for (auto& plane : display::state().planes)
        for (std::uint8_t& byte : plane)
            byte = static_cast<std::uint8_t>(dos::rand());
}

void planes_to_colours(benchmark::State& state) {
    const scripted_pc machine;
    fill_screen_with_noise();
    // Declared outside the loop, so that whatever storage it holds is there for the next round.
    display::frame picture;
    for ([[maybe_unused]] auto round : state) {
        display::render(picture);
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}

void colours_to_window(benchmark::State& state) {
    const scripted_pc machine;
    fill_screen_with_noise();
    const display::frame picture = current_frame();
    // Twice the size in both directions makes four window pixels for each pixel of the picture,
    // which is rendered once, before the timing starts.
    display::frame window = {2 * picture.width, 2 * picture.height};
    for ([[maybe_unused]] auto round : state) {
        pc::scale(picture, window);
        benchmark::DoNotOptimize(window.pixels.data());
    }
}

} // namespace

BENCHMARK(planes_to_colours)->Unit(benchmark::kMillisecond);
BENCHMARK(colours_to_window)->Unit(benchmark::kMillisecond);
