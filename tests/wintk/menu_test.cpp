/*
 * Drives a menu bar and its nested lists with scripted keys, clicks and drags. Each open level is
 * a window of its own above the showcase window, so the tests can count levels and check where
 * they lie. Most checks on open menus are queued in the script between the keys, because the menu
 * runs until it is closed; they take effect when the window's events are collected. Afterwards the
 * chosen path is read from the menu itself.
 */
#include "tests/wintk/showcase.h"
#include "tests/wintk/toolkit_fixture.h"
#include "wintk/item.h"
#include "wintk/slots.h"

namespace {

// Whatever a test does, the menus must leave the screen as they found it.
class menus : public toolkit_fixture {
protected:
    ~menus() override {
        // The members still exist while this body runs, so the showcase window is the one window
        // that may be left.
        EXPECT_EQ(ui_window_count, 1);
        EXPECT_TRUE(screen_is(before));
    }

    // The texts on the way to the choice that the script makes.
    std::string choice() {
        // Running the script happens here; a choice must give exactly one command and no other
        // event.
        if (events(window) != std::vector{UI_EV_COMMAND})
            return "no command";
        // A command can arrive without an entry, as when a drag that began on the bar ends on an
        // empty part of it.
        if (menu.chosen == ui_no_entry)
            return "no entry";
        // The first byte of a text marks the hotkey and is skipped.
        std::string path = menu.entries[menu.chosen].text->substr(1);
        // Level 0 is the entry on the bar. Each index counts within the list below the entry of
        // the level before, and 0xFF ends the path.
        for (int level = 1; level <= UI_MENU_MAX_DEPTH && menu.chosen_index[level - 1] != 0xFF; ++level) {
            EXPECT_EQ(menu.chosen_entry[level],
                      &menu.chosen_entry[level - 1]->sub_list->entries[menu.chosen_index[level - 1]]);
            path += " > " + menu.chosen_entry[level]->text->substr(1);
        }
        return path;
    }

    scripted_pc& press(std::initializer_list<int> keys) {
        for (const int key_code : keys)
            machine.press(key_code);
        return machine;
    }

    void expect_levels(int count) {
        // The showcase window counts as well, hence the 1. The count is captured by value because
        // the check runs after this function has returned.
        machine.then([count] { EXPECT_EQ(ui_window_count, 1 + count); });
    }

    void expect_level_at(int level, const ui_rect& area) {
        // Slot 0 holds the showcase window, so a menu level's number is also its slot.
        machine.then([level, area] { EXPECT_EQ(ui_window_area(ui_windows[level]), area); });
    }

    // Rows of the bar, of entries under "Datei", and of "Bild" under "Export".
    static constexpr int bar_y = 38;
    static constexpr int new_y = 55;
    static constexpr int save_y = 69;
    static constexpr int export_y = 83;
    static constexpr int picture_y = 98;

    showcase controls{13, 10};
    ui_window& window = *controls.window;
    ui_menu& menu = controls.menu;
    // Declared after the showcase so that the picture is taken once its window has been drawn.
    const std::vector<std::uint8_t> before = screen_pixels();
};

TEST_F(menus, the_bar_packs_its_entries_against_both_ends) {
    EXPECT_EQ(place_of("Datei"), (screen_point{27, 35}));
    EXPECT_EQ(place_of("Druck"), (screen_point{87, 35}));
    EXPECT_EQ(place_of("Hilfe"), (screen_point{559, 35}));
    // A window takes only one menu bar.
    EXPECT_EQ(ui_add_menu_bar(window, menu), nullptr);
}

TEST_F(menus, an_entry_without_a_list_is_chosen_on_the_bar) {
    machine.press(key::alt('s'));
    EXPECT_EQ(choice(), "Start");
    machine.click(150, bar_y);
    EXPECT_EQ(choice(), "Start");
    // The button goes down on Start, where the last click left the pointer. Let go at 400, where
    // no entry is, this still reports a command, unlike the plain click at 400 further down.
    machine.button_down().move_to(400, bar_y).button_up();
    EXPECT_EQ(choice(), "no entry");
    machine.press(key::alt('u')).click(100, bar_y).click(400, bar_y);
    // Let go off the bar altogether, the drag reports nothing.
    machine.move_to(150, bar_y).button_down().move_to(150, 0).button_up();
    EXPECT_THAT(events(window), IsEmpty());
}

TEST_F(menus, after_a_choice_plain_keys_are_the_windows_again) {
    // Without an item to go back to, the focus stays on the bar.
    window.current = nullptr;
    // Once Start is chosen, q must reach the window as a key and Tab must move on to the first
    // button instead of steering the menu.
    press({key::alt('s'), 'q', key::tab});
    EXPECT_THAT(events(window), ElementsAre(UI_EV_COMMAND, 'q'));
    EXPECT_EQ(window.current, &controls.item(&controls.text_button));
}

TEST_F(menus, keys_walk_through_the_levels) {
    // Down passes over the disabled second entry to Export. There Text is selected first, and Up
    // wraps round to Bild.
    press({key::alt('d'), key::down, key::enter, key::up, key::enter, 'G'});
    EXPECT_EQ(choice(), "Datei > Export > Bild > Grau");
    // The two Lefts close Bild and Export. From Export, two Downs run past the end of the list and
    // back to Neu.
    press({key::alt('d'), 'x', 'b', key::left, key::left, 's', key::down, key::down, key::enter});
    EXPECT_EQ(choice(), "Datei > Neu");
    // Right in a list that opened to the right goes on to the next usable bar entry, Start.
    press({key::alt('d'), 'x', key::right, key::enter});
    EXPECT_EQ(choice(), "Start");
    // The list of Themen opens to the left of its parent, so Right is the key that closes it, and
    // v is then looked up under Hilfe.
    press({key::alt('h'), key::right, key::left, 't', key::right, 'v'});
    EXPECT_EQ(choice(), "Hilfe > Version");
    press({key::alt('h'), 't', key::alt('s')});
    EXPECT_EQ(choice(), "Start");
}

TEST_F(menus, lists_open_where_there_is_room) {
    press({key::alt('d'), 'x'});
    expect_level_at(1, {17, 46, 142, 110});
    // The next level normally starts one pixel right of its parent, which ends at 142.
    expect_level_at(2, {143, 76, 228, 110});
    press({key::alt('h'), 't'});
    expect_level_at(1, {500, 46, 609, 80});
    // To the right of 609 a list 102 pixels wide would leave the screen, so it ends at 499, just
    // left of its parent.
    expect_level_at(2, {398, 48, 499, 82});
    machine.press(key::escape);
    EXPECT_THAT(events(window), IsEmpty());
    EXPECT_EQ(menu.chosen, ui_no_entry);
    EXPECT_EQ(controls.help_menu.selected, ui_no_entry);
}

TEST_F(menus, escape_works_after_the_open_entrys_own_hotkey) {
    // The second Alt+D names the entry that is already open; one Escape must still end the menu,
    // so that q reaches the window.
    press({key::alt('d'), key::alt('d'), key::escape, 'q'});
    EXPECT_THAT(events(window), ElementsAre('q'));
}

TEST_F(menus, escape_during_a_drag_does_not_press_what_lies_under_the_mouse) {
    machine.move_to(40, bar_y).button_down();
    point_at(controls.item(&controls.text_button));
    // The mouse button is still held over a push button when the menu goes away, and letting go
    // there must not count as a click on it.
    machine.press(key::escape).button_up();
    EXPECT_THAT(events(window), IsEmpty());
}

TEST_F(menus, a_level_that_covered_its_grandparent_leaves_no_stale_bar) {
    controls.topic_entries[0].sub_list = &controls.picture_menu;
    press({key::alt('h'), 't', 'm'}).move_to(440, 72).button_down();
    // The point lies in level 1, which the third level had covered, so it shows whether that part
    // was drawn properly when the third level closed.
    machine.then([] { EXPECT_EQ(display::pixel(510, 51), colour::white); }).press(key::escape).button_up();
    EXPECT_THAT(events(window), IsEmpty());
}

TEST_F(menus, the_topmost_level_under_the_pointer_takes_the_mouse) {
    // "Grau" in level 3 lies over "Version" in level 1.
    controls.topic_entries[0].sub_list = &controls.picture_menu;
    press({key::alt('h'), 't', 'm'}).move_to(540, 72).button_down();
    // Leaving and returning must find level 3 again and not Version, which has the same place in
    // level 1.
    machine.move_to(300, 300).move_to(540, 72).button_up();
    EXPECT_EQ(choice(), "Hilfe > Themen > Maus > Grau");

    std::vector<ui_entry> shades = {{"&Hell", UI_ENTRY_ENABLED}};
    ui_list fourth_level = {.entries = shades};
    controls.picture_entries[0].sub_list = &fourth_level;
    // With a fourth level open, the click still goes to level 3, the topmost one at that point.
    press({key::alt('h'), 't', 'm', 'f'}).click(540, 72);
    EXPECT_EQ(choice(), "Hilfe > Themen > Maus > Grau");

    // A list this tall lies over "Start" on the bar.
    std::vector<ui_entry> many(21, {"&Viele", UI_ENTRY_ENABLED});
    many[1] = {"&Mehr", UI_ENTRY_ENABLED, &fourth_level};
    controls.export_menu.entries = many;
    // Level 1 ends at x = 142, so the tall list covers x = 150 and takes the click there before
    // the bar does.
    press({key::alt('d'), 'x', 'm'}).click(150, bar_y);
    EXPECT_EQ(choice(), "Datei > Export > Viele");
}

TEST_F(menus, no_level_draws_over_one_that_covers_it) {
    const auto expect_level_3_blank = [this] {
        // This column belongs to level 3, which lies over level 1. It must stay white while the
        // pointer wanders over lower levels and the bar.
        machine.then([] { EXPECT_THAT(colours_in({503, 51, 503, 83}), testing::Each("F")); });
    };
    controls.topic_entries[0].sub_list = &controls.picture_menu;
    press({key::alt('h'), 't', 'm'}).move_to(300, 300).button_down();
    expect_level_3_blank();
    machine.move_to(605, 55);
    expect_level_3_blank();
    machine.move_to(570, bar_y).button_up();
    expect_level_3_blank();
    expect_levels(3);
    machine.press(key::escape);
    EXPECT_THAT(events(window), IsEmpty());
}

TEST_F(menus, up_and_down_towards_only_disabled_entries_leave_the_menu_open) {
    // With the first and last entries off, Export is the only one left to select. The arrow finds
    // no other, and the two Enters open Export and choose Text.
    controls.file_entries.front().flags = controls.file_entries.back().flags = showcase::off;
    for (const int arrow : {key::up, key::down}) {
        press({key::alt('d'), arrow, key::enter, key::enter});
        EXPECT_EQ(choice(), "Datei > Export > Text");
    }
}

TEST_F(menus, a_foreign_key_ends_the_menu_and_goes_to_the_window) {
    press({key::alt('d'), 'x', key::f1});
    EXPECT_THAT(events(window), ElementsAre(key::f1));
    // Alt+O belongs to an item of the window, so the menu closes and that item reports the
    // command.
    press({key::alt('d'), key::right, key::alt('o')});
    EXPECT_THAT(events(window), ElementsAre(UI_EV_COMMAND));
}

TEST_F(menus, clicks_walk_through_the_levels) {
    machine.click(40, bar_y).press(key::enter);
    EXPECT_EQ(choice(), "Datei > Neu");
    // The click on the disabled entry leaves the list open, so the following clicks still find it.
    machine.click(40, bar_y).click(60, save_y).click(60, export_y).click(170, picture_y);
    expect_levels(3);
    machine.click(170, export_y);
    EXPECT_EQ(choice(), "Datei > Export > Text");
}

TEST_F(menus, a_drag_opens_lists_at_their_arrows_and_may_stray) {
    // During a drag, a list opens only over the arrow at the right end of its entry, which begins
    // at x = 123; at 122 there is still one level.
    machine.move_to(40, bar_y).button_down().move_to(122, export_y);
    expect_levels(1);
    machine.move_to(123, export_y);
    expect_levels(2);
    machine.move_to(60, new_y);
    expect_levels(1);
    // Passing over empty screen keeps the open levels, so the drag can still end on Grau in level
    // 3.
    machine.move_to(130, export_y).move_to(220, picture_y).move_to(400, 300).move_to(260, 115).button_up();
    EXPECT_EQ(choice(), "Datei > Export > Bild > Grau");
}

TEST_F(menus, only_the_selected_entry_is_ever_highlighted) {
    const auto expect_bars = [this](const std::string& expected) {
        machine.then([expected] {
            std::string bars;
            // x = 19 lies in the left margin of the list, clear of the text, so black there means
            // a highlighted row.
            for (const int y : {new_y, save_y, export_y})
                bars += display::pixel(19, y) == colour::black ? 'x' : '-';
            EXPECT_EQ(bars, expected);
        });
    };
    machine.click(40, bar_y);
    expect_bars("x--");
    machine.press(key::down);
    expect_bars("--x");
    // The pointer is still on the bar, and pressing the button takes the highlight off the list
    // until an entry is pointed at.
    machine.button_down();
    expect_bars("---");
    machine.move_to(60, save_y);
    expect_bars("---");
    machine.move_to(40, bar_y).button_up();
    expect_bars("x--");
    machine.press(key::escape);
    // The checks are in the script, so it only has to be run; the events do not matter.
    events(window);
}

TEST_F(menus, a_click_outside_ends_the_menu) {
    press({key::alt('d'), 'x'}).click(400, 340);
    expect_levels(0);
    EXPECT_THAT(events(window), IsEmpty());
}

TEST_F(menus, the_tenth_level_and_a_lack_of_slots_cancel_with_a_message) {
    std::array<ui_entry, 10> entries;
    std::array<ui_list, 10> chain;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Each list has one entry leading to the next list, and the tenth leads nowhere.
        entries[i] = {"&Tiefer", UI_ENTRY_ENABLED, i + 1 < chain.size() ? &chain[i + 1] : nullptr};
        chain[i].entries = {&entries[i], 1};
    }
    controls.bar_entries[0].sub_list = chain.data();
    const std::pair<int, std::string> cases[] = {
        {12, "Maximal 9 Untermenüs möglich!"}, {11, "Anzahl Fenster"}, {10, "Anzahl Fenster"}};
    for (const auto& [limit, message] : cases) {
        ui_window_limit = limit;
        // Alt+D opens level 1 and eight t's reach level 9, so the ninth t asks for a tenth level.
        machine.press(key::alt('d')).type("ttttttttt");
        machine.then([text = message] { EXPECT_TRUE(screen_shows(text)); }).press(key::enter);
        EXPECT_THAT(events(window), IsEmpty());
    }
    entries[8].sub_list = nullptr;
    // Now the ninth t chooses the entry in level 9. The limit is still 10, just enough for the
    // showcase window and nine levels.
    machine.press(key::alt('d')).type("ttttttttt");
    EXPECT_THAT(events(window), ElementsAre(UI_EV_COMMAND));
    EXPECT_EQ(menu.chosen_entry[9], &entries[8]);
}

} // namespace
