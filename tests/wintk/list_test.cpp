/*
 * Drives the lists of the showcase window with clicks, arrows and hotkeys, and checks the events,
 * the selection or ticks, and the pixels. Events are collected by running the script queued so
 * far, so keys must be queued before the call that reads them. After changes, the screen is
 * compared with a complete redraw, which catches partial drawing that went wrong.
 */
#include "tests/wintk/showcase.h"
#include "tests/wintk/toolkit_fixture.h"
#include "wintk/item.h"

namespace {

class lists : public toolkit_fixture {
protected:
    showcase controls{13, 10};
    // Refers into the showcase, so it has to be declared after it.
    ui_window& window = *controls.window;

    std::vector<int> click_entry(const ui_list& list, int index) {
        const ui_item& item = controls.item(&list);
        // Aims 50 pixels in from the left edge and 2 below the top of the entry, then runs the
        // script at once.
        machine.click(ui_item_area(item).x1 + 50, ui_list_entry_y(item, index) + 2);
        return events(window);
    }

    // After any changes, a list must look as if it had just been drawn.
    void expect_fresh_look(const ui_list& list) {
        const auto shown = screen_pixels();
        ui_item_draw(controls.item(&list));
        EXPECT_TRUE(screen_is(shown));
    }
};

TEST_F(lists, automatic_sizes_fit_the_entries) {
    const std::tuple<ui_list_type, int, int> cases[] = {
        {UI_LIST_PLAIN, 85, 78}, {UI_LIST_MENU, 85, 74}, {UI_LIST_RADIO, 100, 78}};
    for (const auto& [type, width, height] : cases) {
        // Rebuilt for each type, because adding a menu or radio list rewrites the texts in the
        // caller's entries: the & before a hotkey becomes the byte 1. A plain list leaves them
        // alone.
        std::vector<ui_entry> entries = {{"&Eins"}, {"Zwei"}, {}, {"Drei"}};
        ui_list list = {.entries = entries};
        const ui_item* item = ui_add_list(window, type, 10, 20, ui_automatic, ui_automatic, list);
        EXPECT_EQ(std::pair(item->x2 - 10, item->y2 - 20), std::pair(width, height));
        EXPECT_EQ(entries[0].text, type == UI_LIST_PLAIN ? "&Eins" : "\1Eins");
    }
}

TEST_F(lists, entries_stand_at_their_places) {
    const ui_rect marked = ui_item_area(controls.item(&controls.marked_list));
    EXPECT_EQ(place_of("Ansicht"), (screen_point{marked.x1 + 13, marked.y1 - 4}));
    EXPECT_EQ(place_of("√"), (screen_point{marked.x1 + 4, marked.y1 + 19}));
    EXPECT_EQ(place_of("Farben"), (screen_point{marked.x1 + 24, marked.y1 + 67}));
    EXPECT_EQ(place_of("\x10"), (screen_point{marked.x2 - 20, marked.y1 + 67}));

    const ui_rect radio = ui_item_area(controls.item(&controls.radio_list));
    EXPECT_EQ(place_of("der Reihe"), (screen_point{radio.x1 + 40, radio.y1 + 18}));
    EXPECT_THAT(colours_in(ui_rect{20, 21, 32, 21}.moved(radio.x1, radio.y1)), ElementsAre("0FF0000000FF0"));
    const ui_rect check = ui_item_area(controls.item(&controls.check_list));
    EXPECT_THAT(colours_in(ui_rect{21, 20, 29, 20}.moved(check.x1, check.y1)), ElementsAre("0F0FFF0F0"));
    EXPECT_THAT(colours_in(ui_rect{21, 32, 29, 33}.moved(check.x1, check.y1)),
                ElementsAre("777777777", "7FFFFFFF7"));
}

TEST_F(lists, clicks_and_arrows_reach_only_enabled_entries) {
    ui_list& list = controls.plain_list;
    EXPECT_THAT(click_entry(list, 0), ElementsAre(UI_EV_COMMAND));
    EXPECT_THAT(click_entry(list, 2), IsEmpty());
    EXPECT_THAT(click_entry(list, 3), IsEmpty());
    EXPECT_EQ(list.selected, 0);
    // Up at the first entry has nowhere to go and is handed back. Down goes from 0 to 1 and then
    // to 4, passing 2 and 3, and the third Down is handed back too.
    machine.press(key::up).press(key::down).press(key::down).press(key::down).press(key::enter);
    EXPECT_THAT(events(window), ElementsAre(key::up, key::down, UI_EV_COMMAND));
    EXPECT_EQ(list.selected, 4);
    expect_fresh_look(list);
}

TEST_F(lists, a_hotkey_needs_alt_and_fetches_the_focus) {
    const ui_item& radio = controls.item(&controls.radio_list);
    // A pixel of the frame that is black while the list has the focus and white otherwise.
    const auto focus_frame = [&radio] {
        return display::pixel(ui_item_area(radio).x1 + 1, ui_item_area(radio).y2 - 9);
    };
    EXPECT_EQ(focus_frame(), colour::white);
    // Alt+Z selects and reports. A plain r is no hotkey here and comes back as a key, and Space
    // reports the selected entry once more.
    machine.press(key::alt('z')).press('r').press(key::space);
    EXPECT_THAT(events(window), ElementsAre(UI_EV_COMMAND, 'r', UI_EV_COMMAND));
    EXPECT_EQ(controls.radio_list.selected, 3);
    EXPECT_EQ(focus_frame(), colour::black);
    expect_fresh_look(controls.radio_list);

    // A hotkey in another list takes the focus along, so the frame around the radio list must
    // vanish.
    machine.press(key::alt('k'));
    EXPECT_THAT(events(window), ElementsAre(UI_EV_COMMAND));
    EXPECT_EQ(controls.marked_list.selected, 0);
    EXPECT_EQ(focus_frame(), colour::white);
}

TEST_F(lists, check_boxes_flip_by_click_space_and_hotkey) {
    EXPECT_THAT(click_entry(controls.check_list, 4), ElementsAre(UI_EV_COMMAND));
    EXPECT_THAT(click_entry(controls.check_list, 1), IsEmpty());
    // Up only moves within the list and reports nothing; Space and Alt+A each flip a box and
    // report a command.
    machine.press(key::up).press(key::space).press(key::alt('a'));
    EXPECT_THAT(events(window), ElementsAre(UI_EV_COMMAND, UI_EV_COMMAND));
    std::string ticks;
    // Several boxes can be ticked at once, so the result is read from the entries and not from a
    // selection.
    for (const ui_entry& entry : controls.check_entries)
        ticks += entry.toggled() ? 'x' : '-';
    EXPECT_EQ(ticks, "---x-");
    expect_fresh_look(controls.check_list);
}

} // namespace
