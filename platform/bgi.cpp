/*
 * Draws lines, shapes, text and images into the bit planes of the display. Shapes are broken down
 * into calls of draw_line or for_visible, and these end in plot, which clips a point, moves it by
 * the viewport's origin and changes one bit in each plane. The settings are shared by all calls
 * and go back to their defaults with each setgraphmode. The mode decides the number of rows, so it
 * must be set before anything is derived from getmaxy. Only initgraph can set started to true, and
 * without it setgraphmode leaves the display alone.
 */
#include "platform/bgi.h"

#include "platform/console.h"
#include "platform/display.h"
#include "platform/fonts/font.h"
#include "platform/little_endian.h"

#include <algorithm>
#include <cmath>

namespace bgi {
namespace {

// Wide enough for any sum or difference of the callers' coordinates.
using coordinate = std::int64_t;

constexpr std::uint16_t solid_pattern = 0xFFFF;
// Two pixels drawn, then two left out.
constexpr std::uint16_t dotted_pattern = 0xCCCC;
constexpr int bitmap_font_size = 8;

struct point {
    coordinate x, y;
};

struct box {
    coordinate left, top, right, bottom;
};

// The defaults matter beyond the start: the strokes of the small font use them with only the
// colour replaced, so line style, thickness and write mode don't change the look of text.
struct pen {
    int colour = colour::white;
    std::uint16_t pattern = solid_pattern;
    thickness width = thickness::normal;
    put_op op = put_op::copy;
};

struct drawing_settings {
    // The bottom depends on the mode, so reset_settings fills it in.
    viewport view = {0, 0, display::width - 1, 0, true};
    pen lines;
    int fill_colour = colour::white;
    point position = {0, 0};
    font face = font::bitmap;
    int text_size = 1;
    horizontal across = horizontal::left;
    vertical down = vertical::top;
};

bool started = false;
graph_mode current_mode = graph_mode::rows_480;
drawing_settings settings;

void switch_display(display::mode mode) {
    con::clear_for_mode_change();
    display::set_mode(mode);
}

// Reads current_mode through getmaxy, so the mode must be stored first.
void reset_settings() {
    settings = {};
    settings.view.bottom = getmaxy();
}

// Boxes that don't meet give a left beyond the right or a top beyond the bottom. Loops from one to
// the other then do nothing, so callers need no test for it.
box intersection(const box& a, const box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

box box_between(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// What may be drawn on, relative to the viewport like all coordinates here.
box visible_area() {
    const coordinate left = settings.view.left;
    const coordinate top = settings.view.top;
    // Seen from a viewport whose left is 100, the screen begins at x = -100.
    const box screen = {-left, -top, getmaxx() - left, getmaxy() - top};
    if (!settings.view.clip)
        return screen;
    // A viewport may reach past the screen, so both limits are needed; with the viewport's alone
    // plot could write outside the planes.
    return intersection(screen, {0, 0, settings.view.right - left, settings.view.bottom - top});
}

// Works on whole bytes, of which plot keeps a single bit. The inverse operation turns the new bits
// and ignores the old ones.
int combine(int old_bits, int new_bits, put_op op) {
    switch (op) {
    case put_op::exclusive_or: return old_bits ^ new_bits;
    case put_op::inclusive_or: return old_bits | new_bits;
    case put_op::bitwise_and: return old_bits & new_bits;
    case put_op::inverse: return ~new_bits;
    default: return new_bits;
    }
}

// Every pixel that the library draws goes through here.
void plot(point place, int colour, put_op op = put_op::copy) {
    const box area = visible_area();
    // Must come before the address is worked out: past this test x and the row are on the screen,
    // so the division and the remainder below never see a negative number.
    if (place.x < area.left || place.x > area.right || place.y < area.top || place.y > area.bottom)
        return;
    const coordinate x = place.x + settings.view.left;
    const coordinate offset = (place.y + settings.view.top) * display::bytes_per_row + x / 8;
    // The highest bit is the leftmost pixel: x = 10 is in byte 1 with the mask 0x80 >> 2 = 0x20.
    const int mask = 0x80 >> x % 8;
    // Plane 0 takes the lowest bit of the colour. Copying colour 5, binary 0101, sets the bit in
    // planes 0 and 2 and clears it in 1 and 3.
    for (auto& plane : display::state().planes) {
        std::uint8_t& byte = plane[offset];
        byte = (byte & ~mask) | (combine(byte, colour & 1 ? mask : 0, op) & mask);
        colour >>= 1;
    }
}

// Calls `visit` for each visible point of a box.
template <typename Visitor>
void for_visible(const box& whole, Visitor visit) {
    // Cutting the box first means that a huge one costs no more time than its visible part.
    const box part = intersection(whole, visible_area());
    for (coordinate y = part.top; y <= part.bottom; ++y)
        for (coordinate x = part.left; x <= part.right; ++x)
            visit(point{x, y});
}

// Each step along the longer axis finds its other coordinate from the slope alone, so the steps that
// are out of sight can be skipped without bending the line.
void draw_line(point from, point to, const pen& with) {
    // A line that is higher than wide is handled with x and y exchanged, so the loop always
    // follows the longer axis and leaves no gaps. From (0,0) to (3,10) it runs as (0,0) to (10,3):
    // step 5 gives 1.5, rounded to 2, and is plotted as (2,5). Exchanging twice restores a point,
    // so the same lambda turns it back.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const auto turned = [steep](point p) { return steep ? point{p.y, p.x} : p; };
    from = turned(from);
    to = turned(to);
    // Makes a line cover the same pixels, with the same pattern, whichever end is given first.
    if (from.x > to.x)
        std::swap(from, to);

    const box area = visible_area();
    // Cuts along the longer axis only; plot leaves out what is too far to the side.
    const coordinate first = std::max(from.x, steep ? area.top : area.left);
    const coordinate last = std::min(to.x, steep ? area.bottom : area.right);
    const auto rise = static_cast<double>(to.y - from.y);
    // A line of a single point has a length of 0, and 0 / 0 would give no usable coordinate.
    const auto run = static_cast<double>(std::max<coordinate>(to.x - from.x, 1));
    // Normal gives 0 and thick gives 1, so a thick line has one more pixel on each side.
    const int spread = static_cast<int>(with.width) / 2;

    for (coordinate x = first; x <= last; ++x) {
        const coordinate step = x - from.x;
        // The step counts from the real start of the line, so clipping doesn't shift the pattern.
        // Step 0 tests bit 15, and step 17 tests bit 14.
        if (!(with.pattern & 0x8000 >> step % 16))
            continue;
        const coordinate y = from.y + std::llround(rise * static_cast<double>(step) / run);
        for (int aside = -spread; aside <= spread; ++aside)
            plot(turned({x, y + aside}), with.colour, with.op);
    }
}

// Draws one character and gives its width.
int draw_character(point corner, std::uint8_t character) {
    if (settings.face == font::small) {
        const ::font::stroked_glyph glyph = ::font::small_glyph(character, settings.text_size);
        for (const ::font::stroke& stroke : glyph.strokes)
            draw_line({corner.x + stroke.x1, corner.y + stroke.y1},
                      {corner.x + stroke.x2, corner.y + stroke.y2}, {.colour = settings.lines.colour});
        // The advance comes from the glyph, so letters of this font can differ in width.
        return glyph.advance;
    }
    const ::font::glyph_8x8& glyph = ::font::graphics_glyph(character);
    for (int y = 0; y < bitmap_font_size; ++y)
        for (int x = 0; x < bitmap_font_size; ++x)
            if (glyph[y] & 0x80 >> x)
                plot({corner.x + x, corner.y + y}, settings.lines.colour);
    return bitmap_font_size;
}

struct image_layout {
    coordinate width, height;

    // Rounds up to whole bytes: a width of 9 takes 2.
    coordinate plane_bytes() const { return (width + 7) / 8; }

    // Where the bit of a pixel is in one plane; planes are stored from the highest down.
    coordinate offset(point pixel, int plane) const {
        // With four planes, row 0 has plane 3 at plane row 0 and plane 0 at plane row 3. In an
        // image 10 wide and 2 high, pixel (9,1) in plane 0 is at 4 + 7 * 2 + 1 = 19, the last of
        // its 20 bytes.
        const coordinate plane_row = (pixel.y + 1) * display::plane_count - 1 - plane;
        return image_header_size + plane_row * plane_bytes() + pixel.x / 8;
    }

    coordinate size() const { return image_header_size + height * display::plane_count * plane_bytes(); }

    bool fits(std::span<const std::uint8_t> image) const {
        // The header stores the side less 1 in a signed 16-bit number, so 32768 is the longest
        // that it can hold. A negative number in a header gives a side of 0 or less, which is
        // refused as well.
        constexpr int longest_side = INT16_MAX + 1;
        return width > 0 && height > 0 && width <= longest_side && height <= longest_side &&
               size() <= std::ssize(image);
    }
};

} // namespace

driver detectgraph() { return pc::current_host().graphics; }

bool initgraph(driver wanted, graph_mode mode, std::string_view /*driver_path*/) {
    const driver needed = mode == graph_mode::rows_480 ? driver::vga : driver::ega;
    // Relies on the order of the adapters, with the less capable ones first. The wanted driver
    // must be able to show the mode and must not exceed what the host has: the 480 rows with the
    // EGA driver are refused even on a VGA host.
    started = needed <= wanted && wanted <= detectgraph();
    // Also called after a failure: mode and settings are then still valid for drawing calls, but
    // the display isn't switched.
    setgraphmode(mode);
    return started;
}

void closegraph() {
    restorecrtmode();
    // Must come before setgraphmode, which would otherwise show the graphics screen again instead
    // of only resetting the settings.
    started = false;
    setgraphmode(graph_mode::rows_480);
}

void restorecrtmode() { switch_display(display::mode::text); }

void setgraphmode(graph_mode mode) {
    current_mode = mode;
    reset_settings();
    if (started)
        switch_display(mode == graph_mode::rows_350 ? display::mode::graphics_350
                                                    : display::mode::graphics_480);
}

graph_mode getgraphmode() { return current_mode; }

int getmaxx() { return display::width - 1; }

int getmaxy() { return current_mode == graph_mode::rows_350 ? 349 : 479; }

// The current position goes to the new origin, so a lineto that follows starts there.
void setviewport(const viewport& view) {
    settings.view = view;
    settings.position = {0, 0};
}

viewport getviewsettings() { return settings.view; }

void setcolor(int colour) { settings.lines.colour = colour & 0xF; }

int getcolor() { return settings.lines.colour; }

void setfillstyle(int colour) { settings.fill_colour = colour; }

void setlinestyle(line_style style, std::uint16_t pattern, thickness width) {
    switch (style) {
    case line_style::solid: settings.lines.pattern = solid_pattern; break;
    case line_style::dotted: settings.lines.pattern = dotted_pattern; break;
    case line_style::user: settings.lines.pattern = pattern; break;
    }
    settings.lines.width = width;
}

// Reaches only what is drawn with settings.lines. Bars, ellipses, text and putpixel copy, and
// putimage has an operation of its own.
void setwritemode(put_op op) { settings.lines.op = op; }

void settextstyle(font face, int size) {
    settings.face = face;
    settings.text_size = size;
}

void settextjustify(horizontal across, vertical down) {
    settings.across = across;
    settings.down = down;
}

void setpalette(int colour, int dac_register) {
    // Numbers that are too high are cut to their low bits, not refused.
    display::state().palette[colour & 0xF] = dac_register & (display::dac_size - 1);
}

// Ignores the viewport and clears the rows of the current mode in every plane, which leaves colour
// 0. The settings stay, apart from the position.
void cleardevice() {
    for (int plane = 0; plane < display::plane_count; ++plane)
        std::ranges::fill(display::memory(plane, 0, (getmaxy() + 1) * display::bytes_per_row), 0);
    settings.position = {0, 0};
}

void putpixel(int x, int y, int colour) { plot({x, y}, colour); }

void line(int x1, int y1, int x2, int y2) { draw_line({x1, y1}, {x2, y2}, settings.lines); }

void moveto(int x, int y) { settings.position = {x, y}; }

// The position moves even if the line is out of sight, so a chain of lines can leave the screen
// and come back in the right place.
void lineto(int x, int y) {
    draw_line(settings.position, {x, y}, settings.lines);
    moveto(x, y);
}

// No pixel is drawn twice, which in exclusive-or mode would leave holes at the corners.
void rectangle(int x1, int y1, int x2, int y2) {
    const auto [left, top, right, bottom] = box_between(x1, y1, x2, y2);
    draw_line({left, top}, {right, top}, settings.lines);
    if (bottom > top)
        draw_line({left, bottom}, {right, bottom}, settings.lines);
    // With no row between top and bottom there are no sides to draw. From top 5 to bottom 6 the
    // sides would run from 6 to 5, and draw_line would turn them round and draw the corners again.
    if (bottom - top < 2)
        return;
    draw_line({left, top + 1}, {left, bottom - 1}, settings.lines);
    if (right > left)
        draw_line({right, top + 1}, {right, bottom - 1}, settings.lines);
}

// The corners may come in any order.
void bar(int x1, int y1, int x2, int y2) {
    for_visible(box_between(x1, y1, x2, y2), [](point p) { plot(p, settings.fill_colour); });
}

void fillellipse(int x, int y, int x_radius, int y_radius) {
    // The half pixel makes small ellipses round, where they would have a spike at each end.
    const auto inside = [&](coordinate px, coordinate py) {
        // For a radius of 1 in both directions, the pixel at (1,1) gives 0.44 + 0.44 = 0.89 and is
        // inside; without the half pixel it would give 2. A radius of 0 divides by 0.5 and leaves
        // one pixel in that direction.
        const double across = static_cast<double>(px - x) / (x_radius + 0.5);
        const double down = static_cast<double>(py - y) / (y_radius + 0.5);
        return across * across + down * down <= 1;
    };
    const point centre = {x, y};
    const box bounds = {centre.x - x_radius, centre.y - y_radius, centre.x + x_radius, centre.y + y_radius};
    for_visible(bounds, [&](point p) {
        if (!inside(p.x, p.y))
            return;
        // A pixel belongs to the outline if one of its four neighbours is outside the ellipse. The
        // visible area plays no part, so an ellipse cut off by the viewport gets no outline along
        // the cut.
        const bool enclosed =
            inside(p.x - 1, p.y) && inside(p.x + 1, p.y) && inside(p.x, p.y - 1) && inside(p.x, p.y + 1);
        plot(p, enclosed ? settings.fill_colour : settings.lines.colour);
    });
}

// Justification only moves the upper left corner from which the characters are drawn. The current
// position is neither used nor changed.
void outtextxy(int x, int y, std::string_view text) {
    point corner = {x, y};
    if (settings.across == horizontal::centre)
        corner.x -= textwidth(text) / 2;
    if (settings.down == vertical::bottom)
        corner.y -= textheight(text);
    // draw_character takes an unsigned byte, so characters above 127 select their own glyphs and
    // don't become negative.
    for (const char character : text)
        corner.x += draw_character(corner, character);
}

int textwidth(std::string_view text) {
    if (settings.face == font::bitmap)
        return static_cast<int>(text.size()) * bitmap_font_size;
    int width = 0;
    for (const char character : text)
        width += ::font::small_glyph(character, settings.text_size).advance;
    return width;
}

int textheight(std::string_view /*text*/) {
    return settings.face == font::bitmap ? bitmap_font_size : ::font::small_height(settings.text_size);
}

void getimage(int x1, int y1, int x2, int y2, std::span<std::uint8_t> image) {
    // The conversion comes before the subtraction, so corners far apart can't overflow an int.
    // Corners in the wrong order give a side of 0 or less, which fits refuses.
    const image_layout layout = {coordinate{x2} - x1 + 1, coordinate{y2} - y1 + 1};
    if (!layout.fits(image))
        return;
    // The bits are added with OR below, so old contents would show through. It also makes the
    // pixels beyond the screen black.
    std::ranges::fill(image.first(layout.size()), 0);
    const auto header = std::as_writable_bytes(image).begin();
    std::ranges::copy(dos::to_little_endian<std::int16_t>(layout.width - 1), header);
    std::ranges::copy(dos::to_little_endian<std::int16_t>(layout.height - 1), header + 2);

    // Reading heeds the viewport's origin but not its edges.
    const point origin = {coordinate{x1} + settings.view.left, coordinate{y1} + settings.view.top};
    // The part of the image that lies on the screen, in the image's own coordinates: if the origin
    // is at x = -5, columns 0 to 4 are skipped and reading starts at 5.
    const box part = intersection({0, 0, layout.width - 1, layout.height - 1},
                                  {-origin.x, -origin.y, getmaxx() - origin.x, getmaxy() - origin.y});
    for (coordinate y = part.top; y <= part.bottom; ++y) {
        for (coordinate x = part.left; x <= part.right; ++x) {
            const int colour = display::pixel(static_cast<int>(origin.x + x), static_cast<int>(origin.y + y));
            for (int plane = 0; plane < display::plane_count; ++plane)
                image[layout.offset({x, y}, plane)] |= (colour >> plane & 1) << (7 - x % 8);
        }
    }
}

void putimage(int x, int y, std::span<const std::uint8_t> image, put_op op) {
    // The header must be there before it can be read; only then does fits compare the size it
    // announces with the span.
    if (image.size() < image_header_size)
        return;
    const auto header = std::as_bytes(image);
    const image_layout layout = {dos::from_little_endian<std::int16_t>(header) + 1,
                                 dos::from_little_endian<std::int16_t>(header.subspan(2)) + 1};
    if (!layout.fits(image))
        return;
    // Goes through the visible points only, and finds the matching pixel of the image by
    // subtracting the corner.
    for_visible({x, y, x + layout.width - 1, y + layout.height - 1}, [&](point place) {
        const point source = {place.x - x, place.y - y};
        int colour = 0;
        // Puts the colour together from one bit per plane, the reverse of what getimage does.
        for (int plane = 0; plane < display::plane_count; ++plane)
            colour |= (image[layout.offset(source, plane)] >> (7 - source.x % 8) & 1) << plane;
        plot(place, colour, op);
    });
}

} // namespace bgi
