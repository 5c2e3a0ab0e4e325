/*
 * Checks how the screen under a window is saved and brought back, with display memory, temporary
 * files and the heap as stores. A window takes the first store that works, in that order, so the
 * tests reach the later ones by making the earlier ones fail. Most tests compare the whole screen
 * before and after, and also look for files left behind. Dragging builds on the same stores and is
 * tested with them, as are the choice of file names and folder.
 */
#include "tests/wintk/toolkit_fixture.h"
#include "wintk/file_store.h"
#include "wintk/vram_store.h"

#include <sys/resource.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;

class backgrounds : public toolkit_fixture {
protected:
    // Forces a store by ruling out those before it. In the mode with 480 rows, backgrounds go to
    // files instead of display memory, and a folder that does not exist makes the files fail as
    // well, which leaves the heap.
    void use_store(std::uint8_t storage) {
        ui_init_params params = roomy;
        if (storage != ui_storage::vram)
            params.mode = bgi::graph_mode::rows_480;
        restart(params);
        ui_temp_dir = storage == ui_storage::heap ? "nowhere" : "";
    }

    static ui_window& open(int x, int y, int width = 150, int height = 60) {
        ui_window& window = *ui_window_create(width, height, UI_FRAME_RAISED, colour::white, "Titel");
        ui_window_open(window, x, y, nullptr, true, true);
        return window;
    }

    // Queues the pointer's movements, lets the window handle them and returns where its top left
    // corner ended up.
    screen_point dragged(ui_window& window, int dx, int dy) {
        drag(window, dx, dy);
        events(window);
        return {window.x, window.y};
    }
};

TEST_F(backgrounds, every_store_brings_the_screen_back_also_at_its_edges) {
    for (const std::uint8_t storage : {ui_storage::vram, ui_storage::temp_file, ui_storage::heap}) {
        use_store(storage);
        const auto before = screen_pixels();
        // The first area lies inside the screen and starts within a byte; the second sticks out at
        // the left, top and bottom, the third at the right.
        for (const ui_rect& area : {ui_rect{13, 7, 170, 90}, {-21, -17, 60, 500}, {600, 300, 700, 380}}) {
            ui_window& window = open(area.x1, area.y1, area.x2 - area.x1, area.y2 - area.y1);
            ASSERT_EQ(window.background->storage, storage);
            // Without this check a window that drew nothing would pass the comparison after
            // closing.
            ASSERT_FALSE(screen_is(before));
            ui_window_close(window);
            EXPECT_TRUE(screen_is(before)) << "store " << +storage << " at x = " << area.x1;
        }
        EXPECT_EQ(ui_vram_top, 0);
        EXPECT_THAT(folder.names(), IsEmpty());
    }
}

TEST_F(backgrounds, restoring_leaves_the_other_pixels_of_the_edge_bytes) {
    // The first area crosses the byte boundary at x = 16; the second lies within the byte from 8
    // to 15.
    for (const ui_rect& area : {ui_rect{13, 0, 18, 0}, {10, 0, 12, 0}}) {
        ui_fill_dither({0, 0, 31, 1}, 0x11);
        ui_image* in_vram = ui_store_to_vram(area);
        ui_image* in_file = ui_store_to_tempfile(area);
        ui_fill_dither({0, 0, 31, 1}, 0xEE);
        // Each restore function must refuse a header that belongs to the other store. The two
        // valid calls then write to different rows, so both results can be checked at once.
        EXPECT_FALSE(ui_restore_from_vram(area.x1, 0, in_file));
        EXPECT_FALSE(ui_restore_from_tempfile(area.x1, 0, *in_vram));
        EXPECT_TRUE(ui_restore_from_vram(area.x1, 0, in_vram));
        EXPECT_TRUE(ui_restore_from_tempfile(area.x1, 1, *in_file));
        ui_tempfile_release(in_file);
        const int width = area.x2 - area.x1 + 1;
        EXPECT_THAT(colours_in({0, 0, 31, 1}),
                    testing::Each(std::string(32, 'E').replace(area.x1, width, width, '1')));
    }
}

TEST_F(backgrounds, a_full_display_memory_hands_over_to_files) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(open(0, 0, 470, 150).background->storage, ui_storage::vram);
    // A width of 470 covers 471 pixels, which touch 59 bytes, and a height of 150 covers 151 rows.
    // The three backgrounds take 26727 bytes.
    EXPECT_EQ(ui_vram_top, 3 * 59 * 151);
    EXPECT_EQ(open(0, 0, 470, 150).background->storage, ui_storage::temp_file);
}

TEST_F(backgrounds, a_size_that_does_not_fit_the_header_is_refused) {
    // The header keeps the last column and row in 16 bits. 65540 cut to 16 bits would be 4 and
    // pass for a small picture, and 32768 is the first value above the signed range.
    for (const ui_rect& area : {ui_rect{0, 0, 32768, 0}, {0, 0, 65540, 0}, {0, 0, 0, 65540}}) {
        EXPECT_EQ(ui_store_to_vram(area), nullptr);
        EXPECT_EQ(ui_store_to_tempfile(area), nullptr);
    }
}

TEST_F(backgrounds, a_dragged_window_keeps_its_pixels_and_stays_on_the_screen) {
    for (const std::uint8_t storage : {ui_storage::vram, ui_storage::temp_file}) {
        use_store(storage);
        const auto before = screen_pixels();
        ui_window& window = open(13, 40);
        const std::vector<std::string> look = colours_in(ui_window_area(window));
        EXPECT_EQ(dragged(window, 2, 0), (screen_point{13, 40}));
        // A window moves sideways in whole bytes and keeps its offset of 13 % 8 = 5. A target of
        // 15 falls into byte 1 and gives 13 again; a target of 56 falls into byte 7 and gives 7 *
        // 8 + 5 = 61.
        EXPECT_EQ(dragged(window, 43, 9), (screen_point{61, 49}));
        EXPECT_EQ(dragged(window, -75, -55), (screen_point{5, 0}));
        // At x = 485 the right edge is at 635. One more step of 8 would put it at 643, beyond the
        // last column 639.
        EXPECT_EQ(dragged(window, 610, bgi::getmaxy() - 10), (screen_point{485, bgi::getmaxy() - 60}));
        EXPECT_EQ(colours_in(ui_window_area(window)), look);
        ui_window_close(window);
        EXPECT_TRUE(screen_is(before));
    }
}

TEST_F(backgrounds, a_window_stays_put_after_a_click_or_if_it_cannot_be_carried) {
    ui_window& clicked = open(16, 40);
    // The pointer moves while the button is down, but the press is so short that it counts as a
    // click.
    machine.move_to(50, 50).button_down().pause(100).move_to(90, 52).button_up().pause(400);
    events(clicked);
    EXPECT_EQ(clicked.x, 16);
    // This window reaches to x = 750, so part of it is not on the screen and its picture cannot be
    // taken from there.
    EXPECT_EQ(dragged(open(600, 40), -80, 10), (screen_point{600, 40}));
    use_store(ui_storage::heap);
    EXPECT_EQ(dragged(open(16, 40), 80, 10), (screen_point{16, 40}));
}

TEST_F(backgrounds, a_failed_move_leaves_the_window_where_it_was) {
    use_store(ui_storage::temp_file);
    const auto before = screen_pixels();
    ui_window& window = open(13, 40);
    const auto opened = screen_pixels();
    // A move needs two stores. With no grant the first fails; with one grant the second fails, and
    // the file of the first has to be removed again, so that only the window's own background
    // remains.
    for (const std::size_t stores_that_work : {0, 1}) {
        dos::set_heap_budget({.grants = stores_that_work});
        EXPECT_EQ(dragged(window, 40, 9), (screen_point{13, 40}));
        EXPECT_TRUE(screen_is(opened));
        EXPECT_THAT(folder.names(), ElementsAre("i0.$$$"));
    }
    ui_window_close(window);
    EXPECT_TRUE(screen_is(before));
}

TEST_F(backgrounds, a_file_is_private_and_passes_over_names_that_are_taken) {
    write_file("i0.$$$", "foreign");
    // The link leads to a file that does not exist. Opening the name without care would create
    // that file through the link, so the name has to count as taken.
    fs::create_symlink("victim", "i1.$$$");
    ui_fill_dither({0, 0, 15, 0}, 0x81);
    ui_image* header = ui_store_to_tempfile({6, 0, 9, 0});
    // Six header bytes come before the pixels; the 3 is the last column. Pixels 6 to 9 touch two
    // bytes, stored whole and unshifted for each plane, highest plane first: colour 8 at odd x
    // gives 0x55, colour 1 at even x gives 0xAA. The length of 14 is given because the text
    // contains zero bytes.
    EXPECT_EQ(read_file("i2.$$$"), std::string("\4\x82\3\0\0\0\x55\x55\0\0\0\0\xAA\xAA", 14));
    EXPECT_EQ(fs::status("i2.$$$").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(ui_tempfile_release(header));
    EXPECT_EQ(read_file("i0.$$$"), "foreign");
    EXPECT_TRUE(fs::remove("i0.$$$") && fs::remove("i1.$$$"));
}

TEST_F(backgrounds, a_file_whose_header_was_changed_is_refused) {
    ui_image* header = ui_store_to_tempfile({0, 0, 15, 1});
    std::string bytes = read_file("i0.$$$");
    // The file's header no longer agrees with the one in memory, so the restore must fail before
    // it draws anything.
    bytes[2] = 7; // half as wide
    write_file("i0.$$$", bytes);
    const auto before = screen_pixels();
    EXPECT_FALSE(ui_restore_from_tempfile(80, 80, *header));
    EXPECT_TRUE(screen_is(before));
    ui_tempfile_release(header);
}

TEST_F(backgrounds, a_failed_write_hands_over_to_the_heap) {
    use_store(ui_storage::temp_file);
    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight = {100, usual.rlim_max};
    // Going over the size limit raises this signal, which ends the process by default. Ignored, it
    // lets the write return an error instead.
    const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // The small one fails only when its file is closed.
    const int storages[] = {open(0, 0, 40, 30).background->storage, open(0, 0, 400, 300).background->storage};
    // The limit holds for the whole process, so it is lifted before the checks can write any
    // output.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usual_handler);
    EXPECT_THAT(storages, testing::Each(ui_storage::heap));
    EXPECT_THAT(folder.names(), IsEmpty());
}

TEST_F(backgrounds, the_folder_is_the_first_one_that_is_named) {
    EXPECT_EQ(ui_tempfile_name(0), ".\\i0.$$$");
    const scoped_variable temp("TEMP", "D:\\TEMP\\");
    const scoped_variable empty_tmp("TMP", "");
    EXPECT_EQ(ui_tempfile_name(5), "D:\\TEMP\\i5.$$$");
    const std::string long_name(300, 'x');
    const scoped_variable tmp("TMP", long_name.c_str());
    // TMP goes before TEMP, and ui_temp_dir, set below, before both. The long name must come
    // through uncut.
    EXPECT_EQ(ui_tempfile_name(127), long_name + "\\i127.$$$");
    ui_temp_dir = "own";
    EXPECT_EQ(ui_tempfile_name(1), "own\\i1.$$$");
}

} // namespace
