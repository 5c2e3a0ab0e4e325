/*
 * Works the window of all controls with 2500 random actions and checks that nothing stays behind.
 * The whole script of keys, mouse moves, button changes and pauses is queued first, and the event
 * loop then plays it, so what is drawn at random doesn't depend on how the toolkit answers.
 * Afterwards the screen, the toolkit's counters, the heap blocks and the file names must be as
 * they were before the window came. The two tests differ only in their start parameters.
 */
#include "tests/wintk/showcase.h"
#include "tests/wintk/toolkit_fixture.h"
#include "wintk/item.h"
#include "wintk/slots.h"
#include "wintk/validation.h"
#include "wintk/vram_store.h"

#include <random>

namespace {

class random_use : public toolkit_fixture {
protected:
    // The engine gives unsigned numbers, so the remainder lies from 0 to limit - 1. The limit must
    // not be 0.
    int below(int limit) { return static_cast<int>(random_() % limit); }

    void queue_key() {
        constexpr std::array special = {key::tab, key::shift_tab, key::enter,  key::enter,     key::escape,
                                        key::up,  key::down,      key::left,   key::right,     key::home,
                                        key::end, key::del,       key::insert, key::backspace, key::space};
        constexpr std::string_view letters = "dddhhxxbbttnsguowefimkprazl019.,-*";
        const char letter = letters[below(letters.size())];
        // Two of the four choices are special keys, so these make up about half of the presses. A
        // letter for which key::alt gives 0 puts a code from 1 to 255 in the fourth place.
        const std::array<int, 4> choices = {special[below(special.size())], special[below(special.size())],
                                            letter,
                                            key::alt(letter) != 0 ? key::alt(letter) : 1 + below(255)};
        machine.press(choices[below(choices.size())]);
    }

    // The mouse favours the bars, the menus and the buttons of the message boxes.
    void queue_move() {
        constexpr ui_rect haunts[] = {{0, 0, 639, 349},
                                      {15, 12, 620, 60},
                                      {15, 30, 330, 130},
                                      {390, 30, 620, 100},
                                      {250, 190, 400, 290}};
        const ui_rect& area = haunts[below(std::size(haunts))];
        // The right and bottom edges are left out: {15, 12, 620, 60} gives x from 15 to 619.
        // Drawing x in its own statement fixes the order of the two draws; as arguments of one
        // call their order would be up to the compiler.
        const int x = area.x1 + below(area.x2 - area.x1);
        machine.move_to(x, area.y1 + below(area.y2 - area.y1));
    }

    void queue_action() {
        // Of 20 draws, 8 give a key, 6 a move, 2 a press, 3 a release and 1 a pause of 0 or 300.
        const int kind = below(20);
        if (kind < 8)
            queue_key();
        else if (kind < 14)
            queue_move();
        else if (kind < 16)
            machine.button_down();
        else if (kind < 19)
            machine.button_up();
        else
            machine.pause(below(2) * 300);
    }

    void work_at_random(const ui_init_params& params) {
        restart(params);
        const auto before = screen_pixels();
        // Counted after the restart, so the toolkit's own tables are part of the number.
        const std::size_t blocks = dos::heap_in_use().blocks;
        {
            // The inner scope closes and destroys the window before the screen and the counters
            // are compared.
            showcase controls(13, 10);
            for (int i = 0; i < 2500; ++i)
                queue_action();
            // The random part may end with the button still down, so a release follows it.
            machine.button_up().pause(400).press(key::escape).press(key::escape);
            while (!machine.finished())
                if (ui_window_event(*controls.window) == UI_EV_COMMAND)
                    ui_field_validate(*controls.window->current);
            expect_no_traces(controls);
        }
        EXPECT_TRUE(screen_is(before));
        // The screen could match while a slot or display memory is still held, so the counters are
        // compared too.
        EXPECT_EQ(std::tuple(ui_window_count, ui_item_count, ui_vram_top), std::tuple(0, 0, 0));
        EXPECT_EQ(dos::heap_in_use().blocks, blocks);
        EXPECT_THAT(folder.names(), IsEmpty());
    }

private:
    // What is drawn by inverting shows any step that was missed or doubled.
    static void expect_no_traces(const showcase& controls) {
        const auto shown = screen_pixels();
        for (ui_item* item : {controls.window->menu_bar, &controls.item(&controls.radio_list),
                              &controls.item(&controls.check_list)})
            ui_item_draw(*item);
        EXPECT_TRUE(screen_is(shown));
    }

    // The default seed is fixed, so each run plays the same sequence and a failure can be
    // repeated.
    std::minstd_rand random_;
};

TEST_F(random_use, leaves_nothing_behind_in_display_memory) { work_at_random(roomy); }

TEST_F(random_use, leaves_nothing_behind_with_files_and_too_few_slots) {
    // With one item for each call that adds a control, the showcase takes 17 of the 19, which
    // leaves 2 for whatever opens on top.
    work_at_random({bgi::graph_mode::rows_480, false, 2, 19, true});
}

} // namespace
