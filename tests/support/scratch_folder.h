// Files and environment for one test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A new, empty folder that is the current one while this object lives, and is removed afterwards.
class scratch_folder {
public:
    scratch_folder();
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The names of all that is in the folder, sorted.
    std::vector<std::string> names() const;

    // Copies a file from the project's data folder.
    void add_sample(std::string_view name) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Sets an environment variable, or unsets it for null, while this object lives.
class scoped_variable {
public:
    scoped_variable(const char* name, const char* value);
    ~scoped_variable();
    scoped_variable(const scoped_variable&) = delete;
    scoped_variable& operator=(const scoped_variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// Where a file of the project's data folder is.
std::filesystem::path sample_path(std::string_view name);

// Empty if the file can't be read.
std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);
