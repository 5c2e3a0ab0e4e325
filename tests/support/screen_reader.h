// Reading the PC's screen the way a person does. Single pixels come from display::pixel. Texts are UTF-8.
#pragma once

#include "platform/frame.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct screen_point {
    int x, y;
    bool operator==(const screen_point&) const = default;
};

// A row of the text screen, counted from 1, without trailing blanks.
std::string text_row(int row);

// The colour numbers of all visible graphics pixels, row after row, to compare screens.
std::vector<std::uint8_t> screen_pixels();

// What the monitor shows now.
display::frame current_frame();

// A part of a picture, as a picture.
display::frame cut(const display::frame& whole, screen_point corner, int width, int height);

// Where a text in the 8 x 8 font stands in a picture, in any one colour: its top-left corner.
std::optional<screen_point> find_text(const display::frame& picture, std::string_view text);

// Whether the graphics screen shows a text in the 8 x 8 font.
bool screen_shows(std::string_view text);

// The 25 lines in a picture of the text screen, without trailing blanks, each ended by a line feed.
std::string read_text_screen(const display::frame& picture);

// Writes a picture as PNG.
void save_png(const display::frame& picture, const std::filesystem::path& path);
