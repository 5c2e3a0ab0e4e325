/*
 * Plots the worst, average and best fitness of the recorded generations as three curves over a
 * common axis. Each curve names its figure by a pointer to member, so the same code draws and
 * labels all three. The grid comes first, then the curves, then the labels, some of which blacken
 * the ground beneath them. Labels share a record of taken places, so the order in which they are
 * written decides who gets the wanted spot.
 */
#include "curvefit/history_chart.h"

#include "curvefit/chart.h"
#include "curvefit/fitness.h"
#include "curvefit/statistics.h"
#include "platform/bgi.h"
#include "platform/format.h"

#include <algorithm>

namespace {

constexpr int right_margin = 30; // for the latest values
constexpr int grid_intervals = 4;
// Four intervals have five lines, and each line gets an axis label.
constexpr int value_steps = grid_intervals + 1;
constexpr int last_generation_label_inset = 25;
constexpr int latest_value_gap = 3;
constexpr int cleared_lead = 2; // pixels before a label

// Adding a figure takes one more entry in the table below; drawing and labelling loop over it.
struct history_curve {
    double fit_generation_stats::*figure;
    int colour;
    int label_lift; // pixels above the curve
};

// The worst fitness runs along the bottom edge, which leaves no room for labels under it.
constexpr history_curve curves[] = {
    {&fit_generation_stats::worst, colour::light_blue, 12},
    {&fit_generation_stats::average, colour::light_red, 0},
    {&fit_generation_stats::best, colour::green, 0},
};

// The width is the column of the latest generation, not that of the screen's edge.
struct chart_layout {
    int width;
    int generations;
    fit_value_axis axis;
};

struct curve_point {
    int generation;
    double value;
    int column, row;
};

curve_point point_of(const history_curve& curve, int generation, const chart_layout& chart) {
    // Generations count from 1, the history from 0.
    const double value = fit_history[generation - 1].*curve.figure;
    return {.generation = generation,
            .value = value,
            .column = chart.width * (generation - 1) / (chart.generations - 1),
            .row = fit_row_of(value, chart.axis)};
}

std::string generation_text(int generation) { return dos::format(" %3d", generation); }

// The number at the last line is written with the labels.
void draw_grid(const chart_layout& chart) {
    fit_begin_grid();
    for (int i = 0; i <= grid_intervals; ++i) {
        const int column = chart.width * i / grid_intervals;
        // Adding half the divisor rounds to the nearest: with 10 generations, the first inner line
        // is at 2.5 and reads (10 + 2) / 4 = 3.
        const int nearest_generation = (i * chart.generations + grid_intervals / 2) / grid_intervals;
        // The first line gets no number.
        if (i > 0 && i < grid_intervals)
            bgi::outtextxy(column, 0, generation_text(nearest_generation));
        fit_draw_grid_line(column);
        fit_label_axis(chart.axis, i, value_steps);
    }
}

void draw_curve(const history_curve& curve, const chart_layout& chart) {
    fit_begin_curve(curve.colour);
    // Generation 1 only sets the starting point, so the loop begins at 2.
    const curve_point first = point_of(curve, 1, chart);
    bgi::moveto(first.column, first.row);
    for (int generation = 2; generation <= chart.generations; ++generation) {
        const curve_point point = point_of(curve, generation, chart);
        bgi::lineto(point.column, point.row);
    }
}

// The earliest of the highest points after generation 1.
curve_point peak_of(const history_curve& curve, const chart_layout& chart) {
    // This lies below any fitness, so generation 2 always replaces it. Later ones must be strictly
    // higher, which keeps the earliest of equal peaks.
    curve_point peak = {.value = -FIT_HUGE};
    for (int generation = 2; generation <= chart.generations; ++generation)
        if (const curve_point point = point_of(curve, generation, chart); point.value > peak.value)
            peak = point;
    return peak;
}

// A line behind a label could hide a digit, or pass for one.
void clear_ground(const fit_label_place& place, int from_row) {
    bgi::setfillstyle(colour::black);
    // A bar includes its last column and row, hence the - 1.
    bgi::bar(place.x - cleared_lead, from_row, place.x + place.width - 1, place.y + place.height - 1);
}

void label_last_generation(const chart_layout& chart, fit_label_places& taken) {
    const std::string text = generation_text(chart.generations);
    // The place returned may differ from the one asked for, so the clearing and the text both go
    // by the result.
    const fit_label_place place = fit_claim_place(taken, chart.width - last_generation_label_inset, 0, text);
    // The best curve runs along the top row, which the digits don't reach.
    clear_ground(place, 1);
    bgi::setcolor(colour::yellow);
    bgi::outtextxy(place.x, place.y, text);
}

void label_latest_value(const history_curve& curve, const chart_layout& chart, fit_label_places& taken) {
    // The curve ends at chart.width, so its label starts in the right margin.
    const curve_point latest = point_of(curve, chart.generations, chart);
    const std::string text = fit_label_text(latest.value);
    const fit_label_place place =
        fit_claim_place(taken, latest.column + latest_value_gap, latest.row - curve.label_lift, text);
    clear_ground(place, place.y);
    bgi::setcolor(curve.colour);
    bgi::outtextxy(place.x, place.y, text);
}

// Only a peak above the latest value gets a label.
void label_peak(const history_curve& curve, const chart_layout& chart, fit_label_places& taken) {
    const curve_point peak = peak_of(curve, chart);
    // The latest generation is itself among those searched, so the peak is never lower. For 0.2,
    // 0.5 and 0.4 the peak is 0.5 at generation 2 and gets a label; for 0.2, 0.4 and 0.5 it is the
    // latest value and gets none.
    if (peak.value == point_of(curve, chart.generations, chart).value)
        return;
    // The number after the slash is the generation of the peak.
    const std::string text = fit_label_text(peak.value) + dos::format("/%d", peak.generation);
    const fit_label_place place = fit_claim_place(taken, peak.column, peak.row - curve.label_lift, text);
    bgi::setcolor(curve.colour);
    bgi::outtextxy(place.x, place.y, text);
}

// What comes first has the first claim to its place.
void write_labels(const chart_layout& chart) {
    fit_label_places taken;
    label_last_generation(chart, taken);
    // All latest values are placed before the first peak, so a peak label can't push one of them
    // aside.
    for (const history_curve& curve : curves)
        label_latest_value(curve, chart, taken);
    for (const history_curve& curve : curves)
        label_peak(curve, chart, taken);
}

} // namespace

void fit_draw_history_chart(int generation) {
    // The history has a fixed length; later generations don't lengthen the chart.
    const int recorded = std::min(generation, FIT_HISTORY_LENGTH);
    // A curve needs two points, and the columns are divided by the number of generations less one.
    // Returning before graphics are entered leaves the screen as it is.
    if (recorded <= 1)
        return;
    fit_enter_graphics();
    // The axis runs from 0 to the best fitness of the run, not just of the latest generation.
    const chart_layout chart = {.width = bgi::getmaxx() - right_margin,
                                .generations = recorded,
                                .axis = {.bottom = 0.0, .top = fit_best_ever.fitness}};
    draw_grid(chart);
    for (const history_curve& curve : curves)
        draw_curve(curve, chart);
    // Labels have to follow the curves, because clearing their ground must erase the lines already
    // drawn there.
    write_labels(chart);
}
