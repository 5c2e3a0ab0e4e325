// A rectangle of pixels. Its corners belong to it.
#pragma once

// Tests and shifts rectangles whose corners are in order: x1 == x2 is one pixel wide, while x1 >
// x2 counts as empty.
struct ui_rect {
    int x1, y1, x2, y2;

    constexpr bool empty() const { return x1 > x2 || y1 > y2; }
    constexpr bool contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
    constexpr ui_rect moved(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
    constexpr ui_rect inset(int by) const { return {x1 + by, y1 + by, x2 - by, y2 - by}; }

    bool operator==(const ui_rect&) const = default;
};
