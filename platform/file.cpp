/*
 * Carries out DOS file calls with the host's streams and file system. Names go through host_path,
 * and those of files to be read also through path_ignoring_case. When a host call fails, its error
 * goes to fail, which keeps the DOS number for last_error; checked does this for calls that leave
 * their reason in errno, so nothing that may change errno can come between the two.
 */
#include "platform/file.h"

#include "platform/little_endian.h"
#include "platform/process.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

namespace dos {
namespace {

namespace fs = std::filesystem;

constexpr int end_of_text = 0x1A;

// A success doesn't reset this, so it tells something only after a call that failed.
int latest_error = 0;

int dos_number(int host_error) {
    switch (host_error) {
    case ENOENT: return error::file_not_found;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return error::path_not_found;
    case EMFILE:
    case ENFILE: return error::too_many_open_files;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return error::access_denied;
    case EBADF: return error::invalid_handle;
    case EINVAL: return error::invalid_access_mode;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return error::disk_full;
    case EEXIST: return error::file_exists;
    default: return error::general_failure;
    }
}

std::optional<int> critical_code(int host_error) {
    switch (host_error) {
    // This error counts twice: the hook is given write_protected, while dos_number makes it
    // access_denied.
    case EROFS: return critical::write_protected;
#ifdef ENOMEDIUM
    case ENOMEDIUM: return critical::drive_not_ready;
#endif
    case EIO: return critical::data_error;
    default: return std::nullopt;
    }
}

void fail(int host_error) {
    // The hook goes first, because it may use files and leave errors of its own.
    if (const auto code = critical_code(host_error))
        raise_critical_error(*code);
    latest_error = dos_number(host_error);
}

// Passes on the outcome of a host call, noting its error.
bool checked(bool succeeded) {
    if (!succeeded)
        fail(errno);
    return succeeded;
}

fs::path host_path(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool present(const fs::path& path) { return ::access(path.c_str(), F_OK) == 0; }

// Of several spellings the first in byte order wins, so the choice doesn't depend on the file system.
fs::path entry_ignoring_case(const fs::path& folder, const fs::path& name) {
    // An exact match wins without a search, even if other spellings exist.
    if (present(folder / name))
        return name;
    std::optional<fs::path> found;
    std::error_code failure;
    // The "." makes an empty folder, as at the start of a relative path, mean the current one. A
    // folder that can't be read gives the end iterator instead of an exception, and the name is
    // then returned unchanged.
    for (fs::directory_iterator entry(folder / ".", failure), end; entry != end; entry.increment(failure)) {
        const fs::path candidate = entry->path().filename();
        if (::strcasecmp(candidate.c_str(), name.c_str()) == 0 && (!found || candidate < *found))
            found = candidate;
    }
    return found.value_or(name);
}

fs::path path_ignoring_case(const fs::path& path) {
    fs::path found;
    // Goes part by part, since a folder must be found before its entries can be searched:
    // data/map.dat may become DATA/Map.dat.
    for (const fs::path& name : path)
        found /= entry_ignoring_case(found, name);
    return found;
}

// The host has one error for a missing file and a missing folder; DOS has two.
file fail_to_open(const fs::path& path, int host_error) {
    // If folder a is missing, opening a/b.txt gives ENOENT; passing ENOTDIR instead makes the DOS
    // number 3 and not 2. A bare name has an empty parent, so the current folder is tested.
    const bool folder_missing = host_error == ENOENT && !present(path.parent_path() / ".");
    fail(folder_missing ? ENOTDIR : host_error);
    return nullptr;
}

bool is_folder(std::FILE* stream) {
    struct stat status = {};
    return ::fstat(::fileno(stream), &status) == 0 && S_ISDIR(status.st_mode);
}

// The host would let a privileged user replace or remove even /dev/null.
bool may_be_unlinked(const fs::path& path) {
    std::error_code missing;
    // symlink_status doesn't follow a link, so a link to a device passes: only the link itself
    // would go. A missing name passes too, and the host call that follows reports it.
    const bool is_device = fs::is_other(fs::symlink_status(path, missing));
    if (is_device)
        fail(EACCES);
    return !is_device;
}

// Replacing a file must take the same right as writing to it, and must not show it to more people.
bool take_over_permissions(const fs::path& heir, const fs::path& target) {
    struct stat status = {};
    // With no regular file at the target there are no permissions to hand on, and the rename may
    // go ahead.
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return true;
    // The mask keeps the plain read, write and execute bits and leaves out set-user-ID,
    // set-group-ID and sticky: a target of 4755 makes the heir 0755.
    return checked(::access(target.c_str(), W_OK) == 0 && ::chmod(heir.c_str(), status.st_mode & 0777) == 0);
}

} // namespace

int last_error() { return latest_error; }

void file_closer::operator()(std::FILE* stream) const { std::fclose(stream); }

file fopen(std::string_view name, std::string_view mode) {
    // Modes that start with r, r+ among them, need a file that exists. The others may create one,
    // so their name is used exactly as written.
    const fs::path path = mode.starts_with('r') ? path_ignoring_case(host_path(name)) : host_path(name);
    std::string host_mode(mode);
    std::erase(host_mode, 't');

    file stream(std::fopen(path.c_str(), host_mode.c_str()));
    if (!stream)
        return fail_to_open(path, errno);
    // The host can open a folder for reading, so this is asked of the open stream. The stream
    // closes itself on the way out.
    if (is_folder(stream.get()))
        return fail_to_open(path, EISDIR);
    return stream;
}

file create_new(std::string_view name, readers allowed) {
    const fs::path path = host_path(name);
    const mode_t permissions = allowed == readers::owner ? 0600 : 0666;
    // O_CREAT with O_EXCL makes the test for the name and the creation one step, so no other
    // program can take the name in between. The host's umask may narrow the permissions further.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, permissions);
    if (descriptor < 0)
        return fail_to_open(path, errno);

    file stream(::fdopen(descriptor, "w+b"));
    // Without a stream nothing owns the descriptor, so it is closed here and the new, empty file
    // removed. checked comes first, because close and unlink may change errno.
    if (!checked(stream != nullptr)) {
        ::close(descriptor);
        ::unlink(path.c_str());
    }
    return stream;
}

bool read(std::FILE* stream, std::span<std::byte> bytes) {
    // The span is read as a single item, so a partial read counts as 0 and fails. An empty span
    // needs its own test, since fread gives 0 for it too.
    if (bytes.empty() || std::fread(bytes.data(), bytes.size(), 1, stream) == 1)
        return true;
    // Running out of data gives false but leaves last_error as it was; only a fault is noted.
    if (!std::feof(stream))
        fail(errno);
    return false;
}

// Success may only mean that the bytes are in the stream's buffer, so a full disk can show up as
// late as flush or close.
bool write(std::FILE* stream, std::span<const std::byte> bytes) {
    return bytes.empty() || checked(std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1);
}

bool write(std::FILE* stream, std::string_view text) { return write(stream, std::as_bytes(std::span(text))); }

bool seek(std::FILE* stream, std::int64_t offset) { return checked(::fseeko(stream, offset, SEEK_SET) == 0); }

bool flush(std::FILE* stream) { return checked(std::fflush(stream) == 0); }

bool close(file stream) {
    if (!stream) {
        fail(EBADF);
        return false;
    }
    // Must be asked before fclose ends the stream. It brings back a fault from an earlier write,
    // which a successful fclose would hide.
    const bool intact = !std::ferror(stream.get());
    // release keeps file_closer from closing the stream a second time. fclose stands before
    // intact, so it runs even after an earlier fault.
    return checked(std::fclose(stream.release()) == 0) && intact;
}

bool rename(std::string_view from, std::string_view to) {
    const fs::path source = host_path(from);
    const fs::path target = host_path(to);
    // The order matters: the source gets the target's permissions before it takes over the name,
    // so the new contents don't appear there open to more people.
    return may_be_unlinked(target) && take_over_permissions(source, target) &&
           checked(std::rename(source.c_str(), target.c_str()) == 0);
}

bool remove(std::string_view name) {
    const fs::path path = host_path(name);
    return may_be_unlinked(path) && checked(::unlink(path.c_str()) == 0);
}

bool same_file(std::string_view read_name, std::string_view written_name) {
    std::error_code missing;
    // Resolves each name as fopen would for reading and for writing. If the file to be written
    // doesn't exist yet, the result is false and not an exception.
    return fs::equivalent(path_ignoring_case(host_path(read_name)), host_path(written_name), missing);
}

bool read_doubles(std::FILE* stream, std::span<double> numbers) {
    if (!read(stream, std::as_writable_bytes(numbers)))
        return false;
    // The file's bytes were read straight into the numbers, so each is converted in place. After a
    // short read this step is skipped and the numbers are not to be used.
    for (double& number : numbers)
        number = from_little_endian<double>(std::as_bytes(std::span(&number, 1)));
    return true;
}

int read_byte(std::FILE* stream) {
    const int byte = std::getc(stream);
    // getc gives EOF both at the end and on a fault; only the fault sets last_error.
    if (byte == EOF && !std::feof(stream))
        fail(errno);
    return byte;
}

int read_text_char(std::FILE* stream) {
    const int byte = read_byte(stream);
    if (byte == end_of_text) {
        // Put back, it ends every later read too.
        std::ungetc(byte, stream);
        return EOF;
    }
    if (byte == '\r') {
        const int next = read_byte(stream);
        if (next == '\n')
            return next;
        // A CR without LF is returned as itself, and the byte after it is kept for the next read.
        // If that was EOF, ungetc does nothing.
        std::ungetc(next, stream);
    }
    return byte;
}

} // namespace dos
