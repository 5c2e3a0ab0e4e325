/*
 * Tests what windows look like and how focus and events move through them. Items are added to the
 * fixture's window before it is opened at 10, 20, and the expected coordinates rest on that place.
 * Looks are compared as strings of colour digits or as whole screens. Keys and mouse steps are
 * queued on the machine and played by events, after which the current item or the event codes are
 * examined.
 */
#include "tests/wintk/toolkit_fixture.h"
#include "wintk/button.h"
#include "wintk/field.h"
#include "wintk/item.h"
#include "wintk/menu_bar.h"

namespace {

class windows : public toolkit_fixture {
protected:
    // The base class is constructed first, so the toolkit already runs when this creates the
    // window. It isn't open yet.
    ui_window& window = *ui_window_create(300, 120, UI_FRAME_RAISED, colour::cyan, "Titel");
    ui_entry first = {"&Eins", UI_ENTRY_ENABLED};
    ui_entry second = {"&Zwei", UI_ENTRY_ENABLED};
    ui_entry disabled = {"&Aus"};
    ui_field shown = {.digits = 3};

    void open(ui_item* default_item = nullptr) { ui_window_open(window, 10, 20, default_item, true, true); }
    ui_item* add(ui_entry& entry, int x) {
        return ui_add_button(window, UI_BUTTON_TEXT, x, 80, -1, -1, entry);
    }

    // The index of the current item after each key.
    std::vector<int> focus_after(std::initializer_list<int> keys) {
        std::vector<int> indices;
        // Keys are played one at a time, since the focus is read after each. A key that the window
        // hands back as an event fails the test, and there must be a current item afterwards.
        for (const int key_code : keys) {
            machine.press(key_code);
            EXPECT_THAT(events(window), IsEmpty());
            indices.push_back(window.current->index);
        }
        return indices;
    }
};

TEST_F(windows, frame_title_menu_bar_and_client_area_lie_one_under_the_other) {
    ui_menu menu;
    ui_add_menu_bar(window, menu);
    open();
    std::string column;
    for (const std::string& row : colours_in({30, 20, 30, 59}))
        column += row;
    // From top to bottom these 40 rows are 4 of frame, 16 of title, a line, 15 of menu bar, a line
    // and 3 of client area.
    EXPECT_EQ(column, "0880"
                      "1212121212121212"
                      "0"
                      "FFFFFFFFFFFFFFF"
                      "0"
                      "333");
    // The lower right corner: the outer line lies at x = 10 + 300 and y = 20 + 120.
    EXPECT_THAT(colours_in({305, 135, 310, 140}),
                ElementsAre("330880", "330880", "000880", "888880", "888880", "000000"));
    EXPECT_TRUE(screen_shows("Titel"));
}

TEST_F(windows, an_unknown_frame_draws_nothing) {
    const auto before = screen_pixels();
    window.frame = static_cast<ui_frame>(2);
    open(add(first, 10));
    EXPECT_TRUE(screen_is(before));
}

TEST_F(windows, a_group_frame_leaves_a_gap_for_its_caption) {
    open();
    ui_group_frame(window, {10, 40, 60, 60}, "  ");
    // The frame's line runs from x = 21 to 69. The caption of two spaces breaks it for 24 pixels,
    // from 30 to 53.
    EXPECT_THAT(colours_in({20, 61, 70, 61}),
                ElementsAre("3000000000" + std::string(24, '3') + std::string(16, '0') + "3"));
    ui_group_frame(window, {10, 70, 20, 80}, "");
    EXPECT_THAT(colours_in({20, 91, 30, 92}), ElementsAre("30000000003", "30333333303"));
}

TEST_F(windows, the_title_is_grey_while_another_window_is_active) {
    open();
    const auto alone = screen_pixels();
    ui_window& other = *ui_window_create(99, 50, UI_FRAME_SINGLE, 0x3B, nullptr);
    ui_window_open(other, 200, 30, nullptr, true, true);
    ui_refresh_title(other);
    // The title bar alternates two colours: 1 and 2 while the window is active, 7 and 8 while it
    // isn't.
    EXPECT_THAT(colours_in({30, 24, 33, 24}), ElementsAre("7878"));
    EXPECT_THAT(colours_in({200, 31, 203, 31}), ElementsAre("0B3B"));
    ui_window_close(other);
    ui_refresh_title(window);
    EXPECT_EQ(ui_active_window, &window);
    EXPECT_TRUE(screen_is(alone));
}

TEST_F(windows, tab_passes_over_all_that_has_no_use_for_the_focus) {
    ui_item_create(window, {});
    add(first, 10);
    add(disabled, 60);
    ui_add_field(window, UI_FIELD_TEXT, 10, 40, shown);
    add(second, 110);
    // Two buttons share this entry, so the item is switched off and not the entry, which would
    // disable both.
    add(first, 160)->enabled = false;
    open();
    // Indices follow the order of adding: 0 is the bare item, 2 the disabled button, 3 the field
    // that can't be edited, 5 the button switched off. That leaves 1 and 4, and Tab wraps from 4
    // to 1.
    EXPECT_THAT(focus_after({key::tab, key::tab, key::tab}), ElementsAre(1, 4, 1));
    // With no current item, Shift+Tab starts from the back, at 4.
    window.current = nullptr;
    EXPECT_THAT(focus_after({key::shift_tab, key::shift_tab, key::shift_tab}), ElementsAre(4, 1, 4));
}

TEST_F(windows, the_user_is_still_heard_when_no_item_wants_the_focus) {
    add(disabled, 10);
    ui_add_field(window, UI_FIELD_TEXT, 10, 40, shown);
    open();
    // A fixed number of passes ends even if the window kept putting the key back. The assertion
    // below then tells whether it was used up.
    ui_unget_key(key::tab);
    for (int pass = 0; pass < 5; ++pass)
        ui_window_event(window);
    ASSERT_FALSE(ui_key_ready());
    machine.press(key::escape).press(key::f1);
    EXPECT_THAT(events(window), ElementsAre(key::escape, key::f1));
}

TEST_F(windows, an_item_without_a_focus_operation_only_borrows_the_focus) {
    ui_item* button = add(first, 10);
    ui_item* borrower = ui_item_create(window, {100, 40, 150, 60});
    open(button);
    const auto before = screen_pixels();
    point_at(*borrower);
    // The check stands between press and release because the borrower holds the focus only while
    // the button is down.
    machine.button_down().then([&] { EXPECT_EQ(window.current, borrower); }).button_up();
    events(window);
    EXPECT_EQ(window.current, button);
    EXPECT_TRUE(screen_is(before));
}

TEST_F(windows, a_press_outside_is_reported_without_waiting) {
    open();
    // The script ends with the button still down. events drops mouse codes, so one further call
    // shows what is reported.
    machine.move_to(500, 300).button_down();
    events(window);
    EXPECT_EQ(ui_window_event(window), UI_EV_MOUSE);
}

} // namespace
