/*
 * Saving and loading of net files are tested from both ends. An image comes either from
 * net_image(), which turns a plan into bytes, or from file_by_hand(), which sets each number at
 * its offset and so shares no layout code with the run time. The fixture writes it to test.net,
 * loads it into `net`, and can save that net again for a comparison byte by byte. Refused images
 * must give the right error and no net. The last tests save over existing files and look at what
 * the folder then holds.
 */
#include "platform/little_endian.h"
#include "tests/netrt/net_fixture.h"

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstring>

namespace {

using namespace std::string_literals;
using net_file = net_fixture;
using plan_change = std::function<void(net_plan&)>;

// The text before the first record, its closing NUL included. A file cut shorter than this is no
// net file; one cut later is a net file that cannot be read to its end.
constexpr std::size_t header_size = 68;

// Units 1 and 2, 3 and 4, and 5.
net_plan small_net(const plan_change& change = [](net_plan&) {}) {
    // The change works on the finished plan, and nothing is adjusted to it afterwards. A
    // unit_count of 6 therefore stands beside five planned units, which is how the tests below get
    // contradictory files.
    net_plan plan = plan_typical_net(learning_rule::backprop, {2, 2, 1});
    change(plan);
    return plan;
}

// A layer must be able to cool from where it starts. The tests below refuse 0.006 with a rate of
// 1, and infinity with any rate they try, but accept 0.004 even with a rate of 2, as that is cold
// already.
void anneal(layer_plan& layer, float temperature, float rate) {
    layer.record.transfer_kind = transfer_function::annealed;
    layer.record.transfer_p1 = temperature;
    layer.record.transfer_p2 = rate;
}

// The count is a total that includes the links already planned, and the loop relies on add_link()
// to raise link_count. The tests use 5957 links, which load, and 5958, which do not: at 11 bytes
// for each link in the file these are 65527 and 65538 bytes, on either side of 64 KB.
void fill_up_links(unit_plan& unit, int count) {
    while (unit.record.link_count < count)
        add_link(unit, 1, 0);
}

// Zeros with numbers at the given offsets.
template <typename... Number>
std::string record(std::size_t size, std::pair<int, Number>... fields) {
    // The type of each number decides how many bytes it fills: 1 for a char, 2 for a word, 4 for a
    // float, 8 for a double. Many offsets are odd, so the bytes are copied in and not stored
    // through a typed pointer.
    std::string bytes(size, '\0');
    (std::memcpy(&bytes[fields.first], dos::to_little_endian(fields.second).data(), sizeof(Number)), ...);
    return bytes;
}

// Fixes the width at 16 bits. A bare pair{2, 5} would hold an int and overwrite the two bytes that
// follow the field.
std::pair<int, std::int16_t> word(int offset, int value) { return {offset, value}; }
std::pair<int, float> single(int offset, float value) { return {offset, value}; }

// A file put together by its offsets, without the run time's help: one layer, one unit, one connection.
// Each run of pointers begins with `pointer`.
std::string file_by_hand(int pointer) {
    using std::pair;
    // The suffix s keeps the NUL that ends the header; as a plain C string the text would stop
    // before it. The bias unit lies within the net's 139 bytes as a unit record of 30 that starts
    // at 105: its output, at offset 10 of a unit, is at 115, and its pointer, at offset 22, is at
    // 127.
    return "\xAF\xAF\xAF KORAX-Compiler V1.0 \xAE\xAE\xAE      (c) 2026 The Lernwerk Authors.\x1A /f\0"s +
           record(139, word(0, 4711), word(2, -2), word(41, -3), word(43, 7), word(45, -4), word(47, pointer),
                  word(51, -5), word(61, -6), word(63, 300), single(65, 1), single(69, 2), single(73, 3),
                  single(77, 4), single(81, 5), single(85, 6), single(89, 7), word(93, 1), word(95, 1),
                  word(97, pointer), single(115, 8), word(127, pointer), word(135, pointer)) +
           record(98, word(0, 9), word(2, 5), word(4, 3), word(6, pointer), single(14, 1), single(18, 2),
                  word(22, 4), word(24, pointer), single(32, 3), single(36, 4), word(40, 6),
                  word(42, pointer), single(50, 5), single(54, 6), pair{58, 7.0}, pair{66, 8.0},
                  pair{74, 9.0}, word(82, 1), word(84, 1), word(86, pointer)) +
           record(30, word(0, 1), single(2, 1), single(6, 2), single(10, 3), single(14, 4), word(18, 3),
                  word(20, 1), word(22, pointer)) +
           record(11, word(0, 1), pair{2, '\4'}, single(3, 1), single(7, 2));
}

// Neighbouring fields hold different numbers, so two that were swapped or shifted would show.
TEST_F(net_file, every_field_has_its_offset) {
    // The pointers in the file are junk on purpose: loading must replace them and never follow
    // them.
    ASSERT_EQ(load_image(file_by_hand(0x5555)), NN_OK);
    EXPECT_EQ(net->rule, learning_rule::counterprop);
    EXPECT_EQ(net->max_cycles, 300);
    EXPECT_EQ((values{net->error_limit, net->sigma_start, net->sigma, net->sigma_rate, net->mu_start, net->mu,
                      net->mu_rate, net->bias_unit.out}),
              (values{1, 2, 3, 4, 5, 6, 7, 8}));

    const nn_layer& only = layer(0);
    EXPECT_EQ(only.ordinal, 9);
    EXPECT_EQ(only.input_kind, input_function::sign_count);
    EXPECT_EQ(only.transfer_kind, transfer_function::sine);
    EXPECT_EQ(only.output_kind, output_function::k_winners);
    EXPECT_EQ((values{only.input_p1, only.input_p2, only.transfer_p1, only.transfer_p2, only.output_p1,
                      only.output_p2, only.work_input, only.work_transfer, only.work_output}),
              (values{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    EXPECT_EQ((values{unit(1).net_input, unit(1).act, unit(1).out, unit(1).aux}), (values{1, 2, 3, 4}));
    EXPECT_EQ(unit(1).mode, unit_mode::fixed);
    // The source is 1, the number of the unit itself, so the only connection leads from the unit
    // back to it.
    EXPECT_THAT(*unit(1).links, testing::FieldsAre(1, link_type::scaled, 1, 2));
    // Pointers are saved as zeros, and all else must return unchanged, even words that no check
    // above looks at, such as the -2 at offset 2.
    EXPECT_EQ(saved_image(), file_by_hand(0));
}

TEST_F(net_file, a_missing_foreign_or_short_file_is_refused) {
    EXPECT_EQ(load_file("missing.net"), NN_ERR_FILE);
    EXPECT_EQ(load_image(net_image(small_net([](net_plan& plan) { plan.record.magic = 4712; }))),
              NN_ERR_BAD_MAGIC);

    std::string image = net_image(small_net());
    // Tries each possible cut. 67 bytes lack the end of the header and are refused as foreign; 68
    // bytes have a whole header but no record, which is a read error.
    for (std::size_t size = 0; size < image.size(); ++size)
        ASSERT_EQ(load_image(image.substr(0, size)), size < header_size ? NN_ERR_NOT_NET_FILE : NN_ERR_FILE)
            << size;
    // Spoils only the last byte of the header, to show that the comparison reaches that far.
    image[header_size - 1] = ' ';
    EXPECT_EQ(load_image(image), NN_ERR_NOT_NET_FILE);
    EXPECT_EQ(net, nullptr);
}

TEST_F(net_file, an_unsound_net_is_refused) {
    const plan_change faults[] = {
        [](net_plan& plan) { plan.record.rule = learning_rule{0}; },
        [](net_plan& plan) { plan.record.rule = learning_rule{11}; },
        [](net_plan& plan) { plan.record.unit_count = 6; },
        [](net_plan& plan) { plan.record.layer_count = -1; },
        [](net_plan& plan) { plan.record.bias_unit.number = 1; },
        [](net_plan& plan) { plan.record.bias_unit.link_count = 1; },
        [](net_plan& plan) { plan.layers[2].record.unit_count = -1; },
        [](net_plan& plan) { plan.layers[1].record.first_number = 2; },
        [](net_plan& plan) { plan.layers[1].units[1].record.number = 3; },
        [](net_plan& plan) { plan.layers[2].units[0].record.link_count = -1; },
        [](net_plan& plan) { plan.layers[2].units[0].links[0].source = 6; },
        [](net_plan& plan) { plan.layers[2].units[0].links[0].source = -1; },
        [](net_plan& plan) { fill_up_links(plan.layers[2].units[0], 5958); },
        [](net_plan& plan) {
            // 16383 units in all, one more than the 2 + 16380 that load in the next test.
            plan = plan_net(learning_rule::backprop, {{16382}, {1}});
        },
        [](net_plan& plan) { plan.layers[1].record.input_kind = input_function{8}; },
        [](net_plan& plan) { plan.layers[0].record.transfer_kind = transfer_function{0}; },
        [](net_plan& plan) { plan.layers[2].record.output_kind = output_function{-1}; },
        [](net_plan& plan) {
            // The middle layer has no units, yet its transfer function counts here, since training
            // by this rule adds units to that layer. The next test loads an empty layer with an
            // odd transfer function under backprop.
            plan = plan_net(learning_rule::rce, {{1}, {0, transfer_function{13}}, {1}});
        },
        [](net_plan& plan) { plan.layers[1].record.type = layer_type::input; },
        [](net_plan& plan) { plan.layers[0].record.transfer_kind = transfer_function::stochastic; },
        [](net_plan& plan) { plan.layers[0].record.transfer_kind = transfer_function::radius_test; },
        [](net_plan& plan) { anneal(plan.layers[1], 0.006F, 1); },
        [](net_plan& plan) { anneal(plan.layers[1], INFINITY, 0.5F); },
        [](net_plan& plan) {
            // The transfer function stays as planned, unlike in anneal(); under this rule a rate
            // of 1 is refused all the same.
            plan.record.rule = learning_rule::boltzmann;
            plan.layers[1].record.transfer_p2 = 1;
        },
    };
    // The reference matters: the subtraction below finds the index from the element's address,
    // which a copy would not have.
    for (const plan_change& fault : faults) {
        EXPECT_EQ(load_image(net_image(small_net(fault))), NN_ERR_NOT_NET_FILE)
            << "fault " << &fault - faults;
        EXPECT_EQ(net, nullptr);
    }
}

TEST_F(net_file, an_odd_but_harmless_net_loads_and_recalls) {
    // Each of these keeps two input units, because the loop asks every net for its answer to {1,
    // 1}.
    const plan_change oddities[] = {
        [](net_plan& plan) {
            plan = plan_net(learning_rule::backprop, {{2}, {0, transfer_function{0}}, {1}});
        },
        [](net_plan& plan) {
            plan = plan_net(learning_rule::backprop, {{2}, {16380}});
        },
        [](net_plan& plan) { fill_up_links(plan.layers[2].units[0], 5957); },
        [](net_plan& plan) { plan.layers[0].record.input_kind = input_function{99}; },
        [](net_plan& plan) { plan.layers[0].record.type = layer_type::hidden; },
        [](net_plan& plan) {
            // Unit 5 takes itself as source, the highest number there is; 6 is refused above. The
            // NaN is why the answer is only asked for and not compared.
            plan.layers[2].units[0].links[0] = {5, link_type{200}, NAN};
        },
        [](net_plan& plan) { anneal(plan.layers[1], 0.004F, 2); },
    };
    for (const plan_change& oddity : oddities) {
        const std::string image = net_image(small_net(oddity));
        ASSERT_EQ(load_image(image + "trailing bytes"), NN_OK) << "oddity " << &oddity - oddities;
        // Compared as a plain truth value, so that a failure does not print two images of many
        // kilobytes. Equality of bytes also holds for the NaN.
        EXPECT_TRUE(saved_image() == image);
        answer({1, 1});
    }
}

// While it lives, no file can grow past a size.
class nearly_full_disk {
public:
    // Only the soft limit is lowered. The hard limit stays, as an ordinary process could not raise
    // it again in the destructor.
    explicit nearly_full_disk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual_limit_);
        const rlimit limit = {bytes, usual_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~nearly_full_disk() {
        setrlimit(RLIMIT_FSIZE, &usual_limit_);
        std::signal(SIGXFSZ, usual_handler_);
    }

private:
    rlimit usual_limit_{};
    // This initializer runs before the constructor's body, so the signal is ignored before the
    // limit applies. Otherwise a write past the limit would end the whole test program; now it
    // just fails.
    void (*usual_handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(net_file, a_failed_save_leaves_the_old_file_and_no_other) {
    load(small_net());
    write_file("test.net", "old");
    std::filesystem::create_directory("folder");

    // The limit holds for the whole process, so it lasts only as long as the call. 100 bytes have
    // room for the header of 68 but not for the record of 139 after it.
    const auto save_on_full_disk = [&] {
        const nearly_full_disk disk(100);
        return nn_save(net, "test.net");
    };
    EXPECT_EQ(save_on_full_disk(), NN_ERR_FILE);
    EXPECT_EQ(nn_save(net, "folder"), NN_ERR_FILE);
    EXPECT_EQ(nn_save(net, "missing/test.net"), NN_ERR_FILE);
    EXPECT_EQ(read_file("test.net"), "old");
    // Neither the failed saves nor their drafts may leave another name behind.
    EXPECT_THAT(folder.names(), testing::ElementsAre("folder", "test.net"));
}

TEST_F(net_file, a_private_file_stays_private) {
    using std::filesystem::perms;
    load(small_net());
    write_file("test.net", "old");
    // A newly created file would usually be readable by others too, so a save that puts a new file
    // in place of the old one must carry these permissions over.
    std::filesystem::permissions("test.net", perms::owner_read | perms::owner_write);
    ASSERT_EQ(nn_save(net, "test.net"), NN_OK);
    EXPECT_EQ(std::filesystem::status("test.net").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(net_file, saving_spares_a_file_that_has_the_name_of_its_draft) {
    load(small_net());
    std::filesystem::create_directory("nets");
    // Takes a name that a draft could have in the target's folder, so the save has to find
    // another.
    write_file("nets/save000.tmp", "mine");
    // The backslash is a separator here: the copy must turn up inside nets.
    ASSERT_EQ(nn_save(net, "nets\\copy.net"), NN_OK);
    EXPECT_EQ(read_file("nets/copy.net"), net_image(small_net()));
    EXPECT_EQ(read_file("nets/save000.tmp"), "mine");
}

} // namespace
