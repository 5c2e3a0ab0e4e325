// The graphics library. Coordinates are relative to the viewport, corners are inclusive, and whatever
// falls outside the screen, or outside a clipping viewport, is left out. Texts are in code page 437.
#pragma once

#include "platform/colour.h"
#include "platform/host.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace bgi {

// Starting and stopping. Every change of mode clears both the graphics and the text screen.

using driver = pc::adapter;

enum class graph_mode { rows_350 = 1, rows_480 = 2 };

driver detectgraph();

// False, with the text screen left as it is, if the adapter can't show the mode. Drawing is harmless
// then. Driver and fonts are built in, so the path is not read.
bool initgraph(driver wanted, graph_mode mode, std::string_view driver_path);
void closegraph();

// Shows the text screen, cleared, and keeps the graphics ready for setgraphmode.
void restorecrtmode();

// Shows the graphics screen, cleared, with all settings at their defaults.
void setgraphmode(graph_mode mode);
graph_mode getgraphmode();

int getmaxx();
int getmaxy();

// Settings.

struct viewport {
    int left, top, right, bottom;
    bool clip;
};

enum class line_style { solid, dotted, user };
enum class thickness { normal = 1, thick = 3 };
enum class put_op { copy, exclusive_or, inclusive_or, bitwise_and, inverse };
enum class font { bitmap, small };
enum class horizontal { left, centre };
enum class vertical { top, bottom };

void setviewport(const viewport& view);
viewport getviewsettings();

// Only the low four bits of a colour count.
void setcolor(int colour);
int getcolor();

// The solid colour of bars and ellipses.
void setfillstyle(int colour);

// The pattern counts for the user style only: a set bit is a pixel drawn, bit 15 first.
void setlinestyle(line_style style, std::uint16_t pattern = 0, thickness width = thickness::normal);

// How lines and rectangles meet the screen: copy or exclusive_or.
void setwritemode(put_op op);

// The bitmap font is 8 by 8 pixels at any size; the small stroked font comes in sizes 4 and 5.
void settextstyle(font face, int size);
void settextjustify(horizontal across, vertical down);

// Lets a colour use another DAC register.
void setpalette(int colour, int dac_register);

// Drawing.

void cleardevice();
void putpixel(int x, int y, int colour);

// The ends may lie anywhere; only the visible part takes time.
void line(int x1, int y1, int x2, int y2);
void moveto(int x, int y);
void lineto(int x, int y);
void rectangle(int x1, int y1, int x2, int y2);

void bar(int x1, int y1, int x2, int y2);

// Filled with the fill colour and outlined in the drawing colour.
void fillellipse(int x, int y, int x_radius, int y_radius);

// Draws the letters only, not their background.
void outtextxy(int x, int y, std::string_view text);
int textwidth(std::string_view text);
int textheight(std::string_view text);

// Images. An image is its width - 1 and height - 1 as 16-bit numbers, low byte first, and then its rows
// from the top. A row is planes 3, 2, 1 and 0, each padded to whole bytes. Both calls do nothing if the
// span is too short for the image.

constexpr int image_header_size = 4;

// Pixels outside the screen read as black.
void getimage(int x1, int y1, int x2, int y2, std::span<std::uint8_t> image);
void putimage(int x, int y, std::span<const std::uint8_t> image, put_op op);

} // namespace bgi
