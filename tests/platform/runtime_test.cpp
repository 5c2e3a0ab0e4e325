// The small services: random numbers, the heap, texts, and the end of a program.

#include "platform/bios.h"
#include "platform/format.h"
#include "platform/memory.h"
#include "platform/process.h"
#include "platform/random.h"
#include "tests/support/scripted_pc.h"

#include <gtest/gtest.h>

namespace {

TEST(random_numbers, depend_only_on_the_low_bits_of_the_seed) {
    // The two seeds agree in their low 16 bits, so both must give the same sequence.
    for (const std::int64_t seed : {1, 0x70001}) {
        dos::srand(seed);
        for (const int expected : {16838, 5758, 10113})
            EXPECT_EQ(dos::rand(), expected);
    }
}

TEST(heap, keeps_to_its_bytes) {
    const scripted_pc machine;
    dos::set_heap_budget({.bytes = 100});
    {
        // Takes 80 of the 100 bytes. A block of 21 is then refused, while 20 fits exactly.
        const dos::block<std::int32_t> first(20);
        EXPECT_EQ(first[19], 0);
        EXPECT_EQ(dos::block<char>(21).size(), 0U);
        EXPECT_TRUE(dos::block<char>(20));
        EXPECT_FALSE(dos::block<char>(0));
    }
    // Needs the whole budget, so it succeeds only if the blocks of the inner scope gave their
    // bytes back.
    EXPECT_TRUE(dos::block<char>(100));
    EXPECT_EQ(dos::heap_in_use().blocks, 0U);
}

TEST(heap, refuses_the_requests_that_the_budget_names) {
    const scripted_pc machine;
    dos::set_heap_budget({.grants = 2, .refusals = 1});
    // Each block is freed at once, so what counts here is the number of requests: two granted, the
    // third refused, the fourth granted again.
    for (const bool granted : {true, true, false, true})
        EXPECT_EQ(static_cast<bool>(dos::block<char>(1)), granted);
    EXPECT_EQ(dos::heap_in_use().refused, 1U);
}

TEST(texts, go_to_code_page_437_and_back) {
    EXPECT_EQ(cp437("für √─σ"), "f\x81r \xFB\xC4\xE5");
    // A character without a place in the code page, a lone lead byte, an overlong form and a
    // sequence cut short each become a single question mark.
    EXPECT_EQ(cp437("€ \xC3 \xC0\xAF \xE2\x88"), "? ? ? ?");
    for (int code = 0; code < 256; ++code) {
        // Built with a length, so that code 0 is a real character of the text.
        const std::string text(1, static_cast<char>(code));
        EXPECT_EQ(cp437(utf8(text)), text);
    }
}

TEST(texts, are_formatted_at_any_length) {
    EXPECT_EQ(dos::format("%5d|%s", 42, "x"), "   42|x");
    // 1e308 has 309 digits before the point, and the point and one decimal make 311.
    EXPECT_EQ(dos::format("%.1f", 1e308).size(), 311U);
}

// The handlers capture nothing, so they record their order here; the test clears it before the
// run.
std::string trace;

int wait_for_a_key() {
    dos::atexit([] { trace += "first"; });
    dos::atexit([] { trace += "second "; });
    // With no key in the script this does not return: the program ends inside the call. If a key
    // does come, it becomes the exit code.
    return bios::read_key();
}

TEST(program_end, runs_the_handlers_last_first_when_the_window_closes) {
    scripted_pc machine;
    trace.clear();
    EXPECT_EQ(machine.close_window().run(wait_for_a_key), 0);
    EXPECT_EQ(trace, "second first");
}

TEST(program_end, a_handler_may_change_the_exit_code) {
    scripted_pc machine;
    // The handler calls exit while the program is already ending. Its code must replace the 0,
    // without starting the handlers over.
    dos::atexit([] { dos::exit(7); });
    EXPECT_EQ(machine.run([] { return 0; }), 7);
}

TEST(program_end, ctrl_break_ends_the_program_unless_the_hook_objects) {
    scripted_pc machine;
    // 130 is the usual code for an interrupted program, 128 plus signal number 2.
    EXPECT_EQ(machine.ctrl_break().run(wait_for_a_key), 130);
    // A result other than 0 lets the program go on, so the next run reaches the key and returns
    // it.
    dos::ctrlbrk([] { return 1; });
    EXPECT_EQ(machine.ctrl_break().type("k").run(wait_for_a_key), 'k');
}

} // namespace
