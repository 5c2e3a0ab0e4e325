/*
 * Works with real files in a scratch folder and checks how the dos calls translate names, text and
 * errors. A failing call returns a false value and leaves its number in last_error, which must be
 * read before another call fails. Devices of the host, such as a disk that is always full, bring
 * about errors that ordinary files cannot.
 */
#include "platform/file.h"
#include "platform/process.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_pc.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The tests use relative names, which end up in the scratch folder; nothing is shared between
// tests.
struct files : testing::Test {
    scripted_pc machine;
    scratch_folder folder;
};

std::string read_as_text(std::string_view name) {
    const dos::file stream = dos::fopen(name, "rt");
    std::string text;
    // The character stays an int until it has been compared with EOF. A file that cannot be opened
    // reads as an empty text.
    for (int character; stream && (character = dos::read_text_char(stream.get())) != EOF;)
        text += static_cast<char>(character);
    return text;
}

TEST_F(files, are_read_by_backslash_and_ignoring_case_but_written_as_named) {
    fs::create_directory("Data");
    write_file("Data/NET.LRN", "upper");
    EXPECT_EQ(read_as_text(".\\data\\net.lrn"), "upper");

    dos::file stream = dos::fopen("Data\\net.lrn", "wb");
    // A write reaches the file for certain only on closing, so both results are checked before it
    // is read back.
    ASSERT_TRUE(dos::write(stream.get(), "lower") && dos::close(std::move(stream)));
    EXPECT_EQ(read_as_text("Data/net.lrn"), "lower");
    // Both files now exist, so an exact match must win over one that differs in case.
    EXPECT_EQ(read_as_text("Data/NET.LRN"), "upper");
}

TEST_F(files, text_has_plain_line_feeds_and_ends_at_control_z) {
    write_file("text", "a\r\nb\rc\r\x1Ajunk");
    // Only a carriage return directly before a line feed is dropped; the one before control-Z
    // stays, and "junk" is never reached.
    EXPECT_EQ(read_as_text("text"), "a\nb\rc\r");
}

TEST_F(files, failures_have_dos_numbers) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"missing", "rb", dos::error::file_not_found},    {"", "rb", dos::error::file_not_found},
        {"no\\folder", "wb", dos::error::path_not_found}, {".", "rb", dos::error::access_denied},
        {"file", "q", dos::error::invalid_access_mode},
    };
    // No file named "file" exists, yet its bad mode is what must be reported, so the mode is
    // judged before the name.
    for (const auto& [name, mode, number] : cases) {
        EXPECT_FALSE(dos::fopen(name, mode)) << name;
        EXPECT_EQ(dos::last_error(), number) << name;
    }
}

TEST_F(files, a_full_disk_shows_at_the_latest_on_closing) {
    dos::file stream = dos::fopen("/dev/full", "wb");
    // The few bytes fit into the buffer, so the device has not been asked yet and the write
    // succeeds.
    ASSERT_TRUE(stream && dos::write(stream.get(), "buffered"));
    EXPECT_FALSE(dos::close(std::move(stream)));
    EXPECT_EQ(dos::last_error(), dos::error::disk_full);
}

TEST_F(files, a_new_file_is_private_and_never_made_through_a_link) {
    // The link's target does not exist. Opening through the link would create "victim", which the
    // list of names at the end would show.
    fs::create_symlink("victim", "trap");
    EXPECT_FALSE(dos::create_new("trap", dos::readers::owner));
    EXPECT_EQ(dos::last_error(), dos::error::file_exists);
    EXPECT_TRUE(dos::create_new("fresh", dos::readers::owner));
    EXPECT_EQ(fs::status("fresh").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(folder.names(), testing::ElementsAre("fresh", "trap"));
}

TEST_F(files, a_device_or_pipe_is_neither_replaced_nor_removed) {
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    // The source exists, so the rename can fail only because of its target.
    write_file("plain", "");
    EXPECT_FALSE(dos::rename("plain", "pipe"));
    EXPECT_FALSE(dos::remove("pipe"));
    EXPECT_EQ(dos::last_error(), dos::error::access_denied);
    EXPECT_TRUE(fs::is_fifo("pipe"));
}

// Nothing is mapped at address 0, so this is a real input/output error.
bool read_bad_medium() {
    std::byte byte[1];
    // The temporary file lives until the end of the full expression, so the raw pointer is valid
    // during the read.
    return dos::read(dos::fopen("/proc/self/mem", "rb").get(), byte);
}

TEST_F(files, a_bad_medium_goes_to_the_critical_error_hook_once) {
    // The hook captures nothing, so the codes must be static, and they are cleared in case the
    // test is repeated in one process.
    static std::vector<int> codes;
    codes.clear();
    dos::harderr([](int code) {
        codes.push_back(code);
        // The hook meets the same error itself. It must not be called again for that, or it would
        // recurse without end.
        read_bad_medium();
    });
    EXPECT_FALSE(read_bad_medium());
    EXPECT_THAT(codes, testing::ElementsAre(dos::critical::data_error));
}

} // namespace
