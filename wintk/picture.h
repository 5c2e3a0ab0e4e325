// Images that belong to the program itself. They are made from text art or pixel by pixel, and take
// nothing from the PC's heap, so the box that reports its end still has an icon.
#pragma once

#include "wintk/image.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

// The colour that a character of text art stands for.
struct ui_ink {
    char mark;
    int colour;
};

// Owns a heap image of four planes.
class ui_picture {
public:
    // All black.
    ui_picture(int width, int height);
    // One text for each row, all of one length. A character without an ink is black.
    ui_picture(std::span<const std::string_view> art, std::initializer_list<ui_ink> inks);

    // A pixel outside the picture is ignored.
    void set_pixel(int x, int y, int colour);

    ui_image* image() { return reinterpret_cast<ui_image*>(bytes_.data()); }

private:
    std::vector<std::uint8_t> bytes_;
};
