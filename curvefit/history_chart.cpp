#include "curvefit/history_chart.h"

#include "curvefit/chart.h"
#include "curvefit/fitness.h"
#include "curvefit/statistics.h"
#include "platform/bgi.h"
#include "platform/format.h"

namespace {

constexpr int right_margin = 30; // for the latest values
constexpr int grid_intervals = 4;
constexpr int value_steps = grid_intervals + 1;
constexpr int last_generation_label_inset = 25;
constexpr int latest_value_gap = 3;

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
    const double value = fit_history[generation - 1].*curve.figure;
    return {.generation = generation,
            .value = value,
            .column = chart.width * (generation - 1) / (chart.generations - 1),
            .row = fit_row_of(value, chart.axis)};
}

void draw_grid(const chart_layout& chart) {
    fit_begin_grid();
    for (int i = 0; i <= grid_intervals; ++i) {
        const int column = chart.width * i / grid_intervals;
        const int nearest_generation = (i * chart.generations + grid_intervals / 2) / grid_intervals;
        const int inset = i == grid_intervals ? last_generation_label_inset : 0;
        if (i > 0)
            bgi::outtextxy(column - inset, 0, dos::format(" %3d", nearest_generation));
        fit_draw_grid_line(column);
        fit_label_axis(chart.axis, i, value_steps);
    }
}

// Labels the latest value, and the peak after generation 1 if that was higher.
void draw_curve(const history_curve& curve, const chart_layout& chart) {
    fit_begin_curve(curve.colour);
    curve_point point = point_of(curve, 1, chart);
    curve_point peak = {.value = -FIT_HUGE};
    bgi::moveto(point.column, point.row);
    for (int generation = 2; generation <= chart.generations; ++generation) {
        point = point_of(curve, generation, chart);
        bgi::lineto(point.column, point.row);
        if (point.value > peak.value)
            peak = point;
    }
    fit_write_on_screen(point.column + latest_value_gap, point.row - curve.label_lift,
                        fit_label_text(point.value));
    if (peak.value != point.value)
        fit_write_on_screen(peak.column, peak.row - curve.label_lift,
                            fit_label_text(peak.value) + dos::format("/%d", peak.generation));
}

} // namespace

void fit_draw_history_chart(int generation) {
    if (generation == 1)
        return;
    fit_enter_graphics();
    const chart_layout chart = {.width = bgi::getmaxx() - right_margin,
                                .generations = generation,
                                .axis = {.bottom = 0.0, .top = fit_best_ever.fitness}};
    draw_grid(chart);
    for (const history_curve& curve : curves)
        draw_curve(curve, chart);
}
