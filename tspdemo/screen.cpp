/*
 * Lays out the salesman's screen and redraws the parts that change. A call of tsp_open_screen must
 * come first, as it starts graphics, loads the palette and draws the labels, which are not drawn
 * again. Then tsp_draw_tour renews the map and the golden figure, and tsp_draw_statistics the
 * small figures. Both build a number from pictures of single digits.
 */
#include "tspdemo/screen.h"

#include "platform/bgi.h"
#include "platform/display.h"
#include "platform/format.h"
#include "tspdemo/cities.h"
#include "tspdemo/ga/permutation.h"
#include "tspdemo/palette.h"
#include "tspdemo/pictures.h"

namespace {

// Top-left corners.
constexpr tsp_point map_place = {40, 62};
constexpr tsp_point banner_place = {40, 430};
constexpr tsp_point heading_place = {444, 40};
constexpr tsp_point length_place = {440, 70};

// The table of statistics.
constexpr int label_column = 444;
constexpr int value_column = 560;
constexpr int generation_row = 180;
constexpr int worst_row = 210;
constexpr int mean_row = 240;
constexpr int table_bottom = 260;

constexpr int city_radius = 3;

void load_palette() {
    // In its 16-colour modes, a VGA by default sends some colours to DAC registers above 15, such
    // as colour 6 to register 20. Mapping each colour to the register of its own number makes the
    // entries of tsp_palette take effect.
    for (int index = 0; index < colour::count; ++index) {
        bgi::setpalette(index, index);
        display::set_dac(index, tsp_palette[index]);
    }
}

void put(tsp_point place, ui_picture picture) {
    ui_image_put(place.x, place.y, picture.image(), bgi::put_op::copy);
}

void put_number(tsp_point place, tsp_digits& digits, unsigned number) {
    for (const char digit : dos::format("%u", number)) {
        // The number is unsigned, so its text has no sign and the index stays within 0 to 9.
        ui_image* image = digits[digit - '0'].image();
        ui_image_put(place.x, place.y, image, bgi::put_op::copy);
        // last_x counts from 0: a small digit of 11 pixels has 10 there, and the next one starts
        // 11 further on.
        place.x += image->last_x + 1;
    }
}

// Clears from a corner to the screen's right edge, for numbers that may lose a digit.
void clear_rows(tsp_point corner, int bottom) {
    bgi::setfillstyle(tsp_colour::background);
    bgi::bar(corner.x, corner.y, bgi::getmaxx(), bottom);
}

tsp_point on_screen(tsp_point on_map) { return {map_place.x + on_map.x, map_place.y + on_map.y}; }

void draw_route(std::span<const perm_gene> cities) {
    bgi::setcolor(tsp_colour::tour);
    bgi::setlinestyle(bgi::line_style::solid, 0, bgi::thickness::thick);
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const tsp_point from = on_screen(tsp_city_coords[cities[i]]);
        // The remainder closes the tour: with 25 cities, the last line runs from index 24 to 25 %
        // 25 = 0.
        const tsp_point to = on_screen(tsp_city_coords[cities[(i + 1) % cities.size()]]);
        bgi::line(from.x, from.y, to.x, to.y);
    }
}

void draw_cities() {
    bgi::setcolor(tsp_colour::city);
    bgi::setfillstyle(tsp_colour::city);
    bgi::setlinestyle(bgi::line_style::solid);
    for (const tsp_point city : tsp_city_coords) {
        const tsp_point centre = on_screen(city);
        bgi::fillellipse(centre.x, centre.y, city_radius, city_radius);
    }
}

} // namespace

bool tsp_open_screen() {
    if (!bgi::initgraph(bgi::driver::vga, bgi::graph_mode::rows_480, ""))
        return false;
    load_palette();
    bgi::cleardevice();
    put(heading_place, tsp_heading_image());
    put({label_column, generation_row}, tsp_generation_image());
    put({label_column, worst_row}, tsp_worst_image());
    put({label_column, mean_row}, tsp_mean_image());
    put(banner_place, tsp_banner_image());
    return true;
}

void tsp_draw_tour(const ga_individual& tour) {
    // The fresh map wipes out the old route. The cities come after the new route, so that their
    // discs lie on top of its lines.
    ui_image_restore_direct(map_place.x, map_place.y, tsp_map_image().image());
    draw_route(perm_genes(tour));
    draw_cities();
    // The bottom row is included, hence the - 1: rows 70 to 107 for digits 38 high.
    clear_rows(length_place, length_place.y + tsp_large_digit_height - 1);
    put_number(length_place, tsp_large_digits(), static_cast<unsigned>(tour.cost));
}

void tsp_draw_statistics(unsigned generation, double worst_length, double mean_length) {
    // One bar clears the rows of the worst and the mean length. The generation's row is left out,
    // because a number that counts up covers its old digits.
    clear_rows({value_column, worst_row}, table_bottom);
    put_number({value_column, generation_row}, tsp_small_digits(), generation);
    put_number({value_column, worst_row}, tsp_small_digits(), static_cast<unsigned>(worst_length));
    put_number({value_column, mean_row}, tsp_small_digits(), static_cast<unsigned>(mean_length));
}
