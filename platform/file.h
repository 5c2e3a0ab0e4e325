// The PC's files. They are the host's files and streams, reached the DOS way: a backslash in a name is a
// separator, errors have DOS numbers, and faults of the medium go to the critical-error hook first.
// Names are in the host's encoding, so a name that the user typed goes through utf8().
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

namespace dos {

namespace error {
constexpr int file_not_found = 2;
constexpr int path_not_found = 3;
constexpr int too_many_open_files = 4;
constexpr int access_denied = 5;
constexpr int invalid_handle = 6;
constexpr int invalid_access_mode = 12;
constexpr int general_failure = 31;
constexpr int disk_full = 39;
constexpr int file_exists = 80;
} // namespace error

// The DOS number of the error of the last operation here that failed.
int last_error();

struct file_closer {
    void operator()(std::FILE* stream) const;
};

// An open file that closes itself. Call close to learn whether all that was written arrived.
using file = std::unique_ptr<std::FILE, file_closer>;

// Takes the modes of the C library; 't' is allowed and changes nothing. A file to be read that isn't
// there as written is looked for ignoring case. A folder doesn't open. Null on failure.
file fopen(std::string_view name, std::string_view mode);

enum class readers { owner, anyone };

// Creates a file to be written and read. If the name is taken, even by a dangling link, nothing is
// touched and the error is file_exists.
file create_new(std::string_view name, readers allowed);

// Each of these tells whether it did the whole job.
[[nodiscard]] bool read(std::FILE* stream, std::span<std::byte> bytes);
[[nodiscard]] bool write(std::FILE* stream, std::span<const std::byte> bytes);
[[nodiscard]] bool write(std::FILE* stream, std::string_view text);
[[nodiscard]] bool seek(std::FILE* stream, std::int64_t offset);
[[nodiscard]] bool flush(std::FILE* stream);
[[nodiscard]] bool close(file stream);

// Neither of these touches a device. A file that is replaced must be writable, and hands on its
// permissions.
[[nodiscard]] bool rename(std::string_view from, std::string_view to);
bool remove(std::string_view name);

// Whether writing to one name would overwrite what is read from the other.
bool same_file(std::string_view read_name, std::string_view written_name);

// Reads little-endian doubles, and tells whether all were there.
[[nodiscard]] bool read_doubles(std::FILE* stream, std::span<double> numbers);

// The next byte, or EOF.
int read_byte(std::FILE* stream);

// The next character of a text file, or EOF: CR LF is one line feed, and the text ends at byte 1Ah.
int read_text_char(std::FILE* stream);

} // namespace dos
