/*
 * Runs the whole demo program on a scripted PC and judges it by its screen, exit code, files and
 * memory. A test first prepares the network and pattern files in a scratch folder, then queues
 * input with checks in between, and at last calls run, during which the script is played. Good
 * files must show the patterns and the network's answers; bad files or refused memory must bring
 * up the fitting boxes and exit code 1. One test may run the program several times, and its files
 * stay as they are from run to run.
 */
#include "platform/format.h"
#include "platform/key.h"
#include "platform/memory.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_pc.h"
#include "tools/typical_nets.h"
#include "wintk/field.h"
#include "wintk/slots.h"
#include "xordemo/main_window.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// These texts are searched for on the screen, so they must match the program's messages letter by
// letter.
constexpr const char* no_memory = "Zu wenig Speicher.";
constexpr const char* no_net = "Neuronales Netz konnte nicht geladen werden.";
constexpr const char* no_patterns = "Fehler beim konvertieren der Lernmusterdatei.";
constexpr const char* no_table = "Fehler beim Ermitteln der Netzdimensionen.";
constexpr const char* no_output_vector = "Fehler beim Einlesen der Netzdimensionen.";
constexpr const char* no_pattern_input = "Fehler beim Einlesen der Inputmuster.";
constexpr const char* no_pattern_output = "Fehler beim Einlesen der Outputmuster.";

// The text of the first input (0), the second (1) or the output (2).
const std::string& value(int field) { return ui_field_of(ui_items[3 + field]).buffer; }

class netdemo : public testing::Test {
protected:
    // The samples serve any test that doesn't overwrite them before its run.
    netdemo() {
        folder.add_sample("ke.net");
        folder.add_sample("net.lrn");
    }

    // However it ends, it must give back all its memory.
    int run() {
        const int exit_code = machine.run(xor_main);
        EXPECT_EQ(dos::heap_in_use().blocks, 0U);
        return exit_code;
    }

    void run_and_quit() {
        // Goes to the end of the script, so the checks that a test has queued come before it.
        machine.press(key::alt('b'));
        EXPECT_EQ(run(), 0);
    }

    void expect_boxes(std::initializer_list<const char*> messages) {
        // The boxes must appear in the order given. Each is checked while it is up, and Enter then
        // lets the program go on.
        for (const char* message : messages)
            machine.then([message] { EXPECT_TRUE(screen_shows(message)) << message; }).press(key::enter);
        EXPECT_EQ(run(), 1);
    }

    void expect_pattern(int first, int second) {
        machine.then([first, second] {
            // value counts from the program's fourth item, so these checks depend on the order in
            // which it creates its items.
            EXPECT_EQ(value(0), dos::format("   %d.000000", first));
            EXPECT_EQ(value(1), dos::format("   %d.000000", second));
            // The network only comes near the exact answer: for 1 and 0 anything from 0.95 to 1.05
            // passes.
            EXPECT_NEAR(std::stod(value(2)), first ^ second, 0.05);
            // The first three characters are left out of the search, and the rest must stand at
            // this very place.
            EXPECT_EQ(find_text(current_frame(), value(2).substr(3)), (screen_point{207, 54}));
        });
    }

    static void use_net(learning_rule rule, const net_size& size) {
        ASSERT_TRUE(write_net(plan_typical_net(rule, size), "ke.net"));
    }

    static void use_patterns(int count, int inputs, int outputs, const std::string& patterns) {
        // The counts in the heading aren't compared with the patterns, so a test can make them
        // disagree.
        write_file("net.lrn",
                   dos::format("muster %d input_elemente %d output_elemente %d\n", count, inputs, outputs) +
                       patterns);
    }

    scratch_folder folder;
    scripted_pc machine;
};

TEST_F(netdemo, shows_exclusive_or_and_wraps_at_both_ends) {
    expect_pattern(0, 0);
    // The two bits of the number are the inputs: 2 stands for 1 and 0. The last step wraps from
    // pattern 3 to 0.
    for (const int pattern : {1, 2, 3, 0}) {
        machine.click(290, 120);
        expect_pattern(pattern / 2, pattern % 2);
    }
    // This button steps back, from pattern 0 round to 3.
    machine.click(190, 120);
    expect_pattern(1, 1);
    // A click on a field and keys of no use change nothing.
    machine.click(150, 86).press(key::escape).type("b").press(key::tab).press(key::shift_tab);
    expect_pattern(1, 1);
    machine.click(40, 28);
    EXPECT_EQ(run(), 0);
    // The program itself adds net.pat to the two samples.
    EXPECT_THAT(folder.names(), ElementsAre("ke.net", "net.lrn", "net.pat"));
}

TEST_F(netdemo, closing_its_window_under_the_about_box_is_an_orderly_end) {
    machine.press(key::alt('i')).then([] { EXPECT_TRUE(screen_shows("Lernwerk")); }).close_window();
    EXPECT_EQ(run(), 0);
}

TEST_F(netdemo, closing_its_window_at_an_error_box_is_a_failure) {
    use_patterns(0, 2, 1, "");
    machine.then([] { EXPECT_TRUE(screen_shows(no_memory)); }).close_window();
    EXPECT_EQ(run(), 1);

    std::filesystem::remove("ke.net");
    machine.then([] { EXPECT_TRUE(screen_shows(no_net)); }).close_window();
    EXPECT_EQ(run(), 1);
    // The network file is still missing, but Ctrl-Break makes the exit code 130 instead of 1.
    machine.ctrl_break();
    EXPECT_EQ(run(), 130);
}

TEST_F(netdemo, cuts_long_values_and_steps_in_place_with_one_pattern) {
    use_patterns(1, 2, 1, "i 123456789 -0.5 o 1");
    // Stepping forwards and back stays on the single pattern. With six decimals the first value
    // would take 16 characters; it is cut to 12.
    machine.click(290, 120).click(190, 120).then([] {
        EXPECT_EQ(value(0), "123456789.00");
        EXPECT_EQ(value(1), "  -0.500000");
    });
    run_and_quit();
}

TEST_F(netdemo, holds_more_patterns_than_fit_into_64_kb) {
    std::string patterns;
    for (int i = 1; i < 8200; ++i)
        patterns += "i 0 0 o 0\n";
    use_patterns(8200, 2, 1, patterns + "i 1 0 o 1");
    // One step back from the first pattern reaches the last. It alone has the inputs 1 and 0, so
    // seeing them proves that the far end was kept.
    machine.click(190, 120);
    expect_pattern(1, 0);
    run_and_quit();
}

TEST_F(netdemo, has_room_for_an_output_layer_wider_than_the_patterns) {
    use_net(learning_rule::competitive, {2, 50, 50});
    run_and_quit();
}

TEST_F(netdemo, what_it_cannot_show_ends_with_the_fitting_box) {
    use_patterns(1, 2, 1, "i 0 nonsense");
    expect_boxes({no_patterns});
    use_patterns(0, 2, 1, "");
    // A table for no patterns fails like a refused request: first comes the memory message, then
    // the program's own.
    expect_boxes({no_memory, no_table});

    // Files stay from case to case, so each one writes what it needs to get past the earlier
    // checks.
    use_net(learning_rule::competitive, {2, 2, 2});
    use_patterns(1, 2, 0, "i 0 1");
    expect_boxes({no_memory, no_output_vector});

    use_net(learning_rule::competitive, {2, 0, 0});
    use_patterns(1, 2, 1, "i 0 1 o 1");
    // Here no request for memory fails, so the program's own box comes alone.
    expect_boxes({no_output_vector});

    // The network and the patterns agree on one input, but the program shows two.
    use_net(learning_rule::backprop, {1, 2, 1});
    use_patterns(1, 1, 1, "i 0 o 1");
    expect_boxes({no_pattern_input});

    write_file("ke.net", "no net");
    expect_boxes({no_net});
}

TEST_F(netdemo, each_refusal_of_memory_while_loading_has_its_box) {
    std::size_t requests = 0;
    // This step runs when the program first waits for input, so it counts the requests made up to
    // the end of loading.
    machine.then([&requests] { requests = dos::heap_in_use().requests; });
    run_and_quit();

    // The last requests are the table, the output vector, and two vectors for each of four patterns.
    const std::pair<std::size_t, const char*> cases[] = {
        {10, no_table}, {9, no_output_vector}, {8, no_pattern_input}, {1, no_pattern_output}};
    for (const auto& [from_end, message] : cases) {
        // If loading took 50 requests, 10 from the end grants 40 and refuses the 41st, the table;
        // 1 from the end refuses the 50th, the last output. After a single refusal the heap gives
        // again.
        dos::set_heap_budget({.grants = requests - from_end, .refusals = 1});
        expect_boxes({no_memory, message});
    }
}

} // namespace
