/*
 * Puts a freshly started toolkit under each test, turns mouse gestures into script steps, and
 * reads the screen back as text or pixels. The gestures only queue input on the machine, so a test
 * calls them before the loop in events, which plays the script to its end. The destructor makes
 * the final checks on cursor, heap and files.
 */
#include "tests/wintk/toolkit_fixture.h"

#include "wintk/file_store.h"
#include "wintk/item.h"

#include <random>

toolkit_fixture::toolkit_fixture() { restart(roomy); }

toolkit_fixture::~toolkit_fixture() {
    // Read before the shutdown, while the toolkit still runs.
    EXPECT_EQ(ui_mouse_level, 1);
    ui_shutdown(true);
    // The name is global, so the next test would inherit it.
    ui_temp_dir.clear();
    EXPECT_EQ(dos::heap_in_use().blocks, 0U);
    EXPECT_THAT(folder.names(), IsEmpty());
}

void toolkit_fixture::restart(const ui_init_params& params) {
    ui_init(params);
    // The default seed gives the same noise at each restart. Of every number, bits 8 to 15 go into
    // the display.
    std::minstd_rand noise;
    for (int plane = 0; plane < display::plane_count; ++plane)
        for (std::uint8_t& byte : display::memory(plane, 0, display::height() * display::bytes_per_row))
            byte = noise() >> 8;
}

std::vector<int> toolkit_fixture::events(ui_window& window) {
    std::vector<int> codes;
    // Mouse events are dropped here, so a test that expects one must call ui_window_event itself.
    while (!machine.finished())
        if (const int code = ui_window_event(window); code != UI_EV_NONE && code != UI_EV_MOUSE)
            codes.push_back(code);
    return codes;
}

void toolkit_fixture::point_at(const ui_item& item) {
    const ui_rect area = ui_item_area(item);
    machine.move_to((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2);
}

void toolkit_fixture::click(const ui_item& item) {
    point_at(item);
    machine.button_down().button_up();
}

void toolkit_fixture::drag(const ui_window& window, int dx, int dy) {
    // This point lies in the title bar. With dx = 30 the pointer stops at x + 15 and then at x +
    // 30, so the window also passes a place in between.
    const int x = window.x + 20;
    const int y = window.y + 10;
    machine.move_to(x, y)
        .button_down()
        .pause(400)
        .move_to(x + dx / 2, y + dy / 2)
        .move_to(x + dx, y + dy)
        .button_up();
}

std::vector<std::string> colours_in(const ui_rect& area) {
    std::vector<std::string> rows;
    // Both edges belong to the area: {30, 20, 30, 59} gives 40 rows of one digit.
    for (int y = area.y1; y <= area.y2; ++y) {
        rows.emplace_back();
        for (int x = area.x1; x <= area.x2; ++x)
            rows.back() += "0123456789ABCDEF"[display::pixel(x, y)];
    }
    return rows;
}

testing::AssertionResult screen_is(const std::vector<std::uint8_t>& expected) {
    const std::vector<std::uint8_t> shown = screen_pixels();
    if (shown == expected)
        return testing::AssertionSuccess();
    // Pixels are stored row by row. At a width of 640, place 1290 is x = 10, y = 2.
    const auto place = std::ranges::mismatch(shown, expected).in1 - shown.begin();
    return testing::AssertionFailure()
           << "it differs at " << place % display::width << ", " << place / display::width;
}

std::optional<screen_point> place_of(std::string_view text) {
    // The mouse cursor could cover the text, so it stays hidden until the frame has been searched.
    const ui_mouse_hidden guard;
    return find_text(current_frame(), text);
}
