/*
 * Tests how the toolkit starts and stops, and what it does when slots or memory run out. The first
 * three tests run ui_init as a program of its own and look at exit code and output; the others use
 * the toolkit that the fixture has started. A message box waits for a key, so the check and the
 * Enter for it are queued before the call that raises it.
 */
#include "platform/console.h"
#include "tests/wintk/toolkit_fixture.h"
#include "wintk/item.h"
#include "wintk/message_box.h"
#include "wintk/slots.h"

namespace {

using bgi::graph_mode;

// A start that fails ends the program from within ui_init, and run then gives that exit code. The
// 0 is reached only when ui_init returns.
int start_and_stop(scripted_pc& machine, const ui_init_params& params) {
    const int exit_code = machine.run([&params] {
        ui_init(params);
        return 0;
    });
    ui_shutdown(true);
    return exit_code;
}

TEST(startup, needs_an_adapter_that_shows_the_mode) {
    const struct {
        pc::adapter adapter;
        graph_mode mode;
        std::string complaint;
    } cases[] = {
        {pc::adapter::vga, graph_mode::rows_480, ""},
        {pc::adapter::ega, graph_mode::rows_350, ""},
        {pc::adapter::ega, graph_mode::rows_480, "Dieses Programm benötigt eine VGA-Karte.\n"},
        {pc::adapter::none, graph_mode::rows_350, "Dieses Programm benötigt eine EGA- oder VGA-Karte.\n"},
    };
    for (const auto& [adapter, mode, complaint] : cases) {
        scripted_pc machine({.graphics = adapter});
        // An empty complaint stands for a start that succeeds.
        EXPECT_EQ(start_and_stop(machine, {mode, false, 1, 1, true}), complaint.empty() ? 0 : 1);
        EXPECT_EQ(con::last_screen(), complaint);
    }
}

TEST(startup, ends_with_255_without_its_tables) {
    // Without `allocate` the start relies on tables kept from an earlier one, and here there are
    // none. With it, the third request for memory is refused. Both end alike.
    for (const bool allocate : {false, true}) {
        scripted_pc machine;
        dos::set_heap_budget({.grants = 2});
        EXPECT_EQ(start_and_stop(machine, {graph_mode::rows_350, false, 1, 1, allocate}), 255);
        EXPECT_EQ(machine.errors(), "\nZu wenig Speicher für grafische Oberfläche!\n\n");
    }
}

TEST(startup, quiet_mode_drops_output_and_outlives_ctrl_break) {
    scripted_pc machine;
    // Ctrl-Break is queued ahead of the key, so the x is read only if the program outlives it.
    machine.ctrl_break().press('x');
    const int exit_code = machine.run([] {
        ui_init({graph_mode::rows_350, true, 1, 1, true});
        // Back in text mode a printed line could be seen, so an empty row shows that the output
        // was dropped.
        bgi::restorecrtmode();
        con::print("unheard");
        EXPECT_EQ(text_row(1), "");
        return ui_get_key();
    });
    ui_shutdown(true);
    con::print("heard");
    EXPECT_EQ(exit_code, 'x');
    EXPECT_EQ(text_row(1), "heard");
}

class slots : public toolkit_fixture {
protected:
    static ui_window* new_window() {
        return ui_window_create(50, 50, UI_FRAME_SINGLE, colour::white, nullptr);
    }

    void expect_box(const std::string& text) {
        // The text is captured by value because the check runs later, when the box is up and the
        // argument may be gone.
        machine.then([text] { EXPECT_TRUE(screen_shows(text)) << text; }).press(key::enter);
    }

    const std::string window_limit = "Die maximale Anzahl Fenster wurde überschritten!";
    const std::string item_limit = "Die maximale Anzahl Items wurde überschritten!";
};

TEST_F(slots, kept_tables_serve_a_second_start) {
    const ui_window* first = new_window();
    ui_shutdown(false);
    ui_init({.mode = graph_mode::rows_350, .allocate = false});
    // The first window still holds its slot in the kept tables, so the new one lands right behind
    // it.
    EXPECT_EQ(new_window(), first + 1);
}

TEST_F(slots, full_tables_report_themselves_in_their_spare_slots) {
    restart({graph_mode::rows_350, false, 1, 1, true});
    ui_window* window = new_window();
    ASSERT_TRUE(ui_item_create(*window, {}));
    expect_box(window_limit);
    EXPECT_FALSE(new_window());
    expect_box(item_limit);
    EXPECT_FALSE(ui_item_create(*window, {}));
    // The limits are compared as well: the slots that the boxes used must not widen the tables.
    EXPECT_EQ(std::tuple(ui_window_count, ui_window_limit, ui_item_count, ui_item_limit),
              std::tuple(1, 1, 1, 1));

    ui_window_destroy(window);
    // The window and its item are already gone. Freeing once more must leave the counts at 0 and
    // not take them below.
    ui_window_slot_free();
    ui_item_slot_free();
    EXPECT_EQ(ui_window_count, 0);
    EXPECT_EQ(ui_item_count, 0);
    EXPECT_EQ(ui_item_ptrs[0], nullptr);
}

TEST_F(slots, a_window_refuses_its_128th_item) {
    ui_window* window = new_window();
    // The fixture has room for 200 items, so it is the window's own limit that is met here, not
    // the table's.
    for (int i = 0; i < 127; ++i)
        ASSERT_TRUE(ui_item_create(*window, {}));
    expect_box(item_limit);
    EXPECT_FALSE(ui_item_create(*window, {}));
    EXPECT_EQ(ui_item_count, 127);
}

TEST_F(slots, a_box_without_slots_gives_0_and_keeps_none) {
    restart({graph_mode::rows_350, false, 1, 2, true});
    expect_box(item_limit);
    // The window of the box gets a slot, but its items need more than two. What it had taken must
    // be given back.
    EXPECT_EQ(ui_question(true, "Drei Tasten?"), 0);
    EXPECT_EQ(ui_item_count, 0);

    new_window();
    // Not even a box that interrupts the limit message goes beyond the tables.
    machine.then([] { EXPECT_EQ(ui_notice("Noch eine"), 0); });
    // Queued after the notice above, so that one is tried while the limit message is still waiting
    // for its key.
    expect_box(window_limit);
    EXPECT_EQ(ui_notice("Kein Platz"), 0);
    EXPECT_EQ(ui_window_count, 1);
}

TEST_F(slots, a_failed_request_is_reported_even_with_no_heap_left) {
    expect_box("Zu wenig Speicher.");
    // A request for 0 bytes counts as failed even while there is heap left.
    EXPECT_EQ(ui_alloc(0), nullptr);
    dos::set_heap_budget({.grants = 0});
    expect_box("Zu wenig Speicher.");
    EXPECT_EQ(ui_alloc(1), nullptr);
}

} // namespace
