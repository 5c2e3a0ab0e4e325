/*
 * Gives a test a temporary folder as its current one, and variables that return to their old
 * values, both undone by destructors. Folders and variables restore what they found, so nested
 * ones must end in reverse order. The free functions find samples and move whole files as bytes.
 */
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

void set_variable(const char* name, const char* value) {
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

} // namespace

scratch_folder::scratch_folder() : previous_(fs::current_path()) {
    // Asked once, because tests change the variables that name it.
    static const fs::path parent = fs::temp_directory_path();
    // mkdtemp replaces the six X in place, so it needs a string it may write to.
    std::string name = parent / "lernwerk-XXXXXX";
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("can't make a folder in " + parent.string());
    path_ = name;
    fs::current_path(path_);
}

scratch_folder::~scratch_folder() {
    std::error_code ignored;
    // Leaves the folder before removing it. Errors are dropped because a destructor must not
    // throw.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

std::vector<std::string> scratch_folder::names() const {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_))
        found.push_back(entry.path().filename());
    // The iterator's order is unspecified.
    std::ranges::sort(found);
    return found;
}

void scratch_folder::add_sample(std::string_view name) const {
    fs::copy_file(sample_path(name), path_ / name);
}

scoped_variable::scoped_variable(const char* name, const char* value) : name_(name) {
    // Copied before the change, which may invalidate the pointer. A variable that was unset stays
    // distinct from an empty one and is unset again later.
    if (const char* previous = std::getenv(name))
        previous_ = previous;
    set_variable(name, value);
}

scoped_variable::~scoped_variable() { set_variable(name_, previous_ ? previous_->c_str() : nullptr); }

fs::path sample_path(std::string_view name) { return fs::path(LERNWERK_DATA_DIR) / name; }

std::string read_file(const fs::path& path) {
    std::ostringstream bytes;
    // A file that can't be opened gives an empty string, just as an empty file does.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void write_file(const fs::path& path, std::string_view bytes) {
    // Without the flush, a write that fails on closing would go unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("can't write " + path.string());
}
