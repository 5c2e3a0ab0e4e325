/*
 * Draws the target and the best formulas as curves over x, from the first evaluation point at the
 * left edge to the last at the right. Each function is first sampled into a list of points; the
 * value axis is then fitted around the best member and the target, and the curves are scaled to
 * it. The configured display decides between a full chart, with labelled grid and best-ever curve,
 * and a plain one. Sampling may repair genes, so the individuals are passed by non-const reference
 * throughout.
 */
#include "curvefit/formula_chart.h"

#include "curvefit/chart.h"
#include "curvefit/fitness.h"
#include "curvefit/formula.h"
#include "curvefit/ranking.h"
#include "curvefit/screen_number.h"
#include "curvefit/target.h"
#include "platform/bgi.h"
#include "platform/format.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double first_x = 1.0;
// Ten samples per evaluation point show how a formula behaves between the points it is rated at.
constexpr double sample_step = 0.1;

constexpr int target_colour = colour::light_blue;
constexpr int best_colour = colour::light_red;
constexpr int best_ever_colour = colour::green;

struct sample {
    double x, value;
};

using curve = std::vector<sample>;

// The rounding errors of the steps add up, and decide whether a last sample falls just short of the edge.
curve sample_function(const std::function<double(double)>& function) {
    curve samples;
    double x = first_x;
    while (x < FIT_EVAL_POINTS) {
        samples.push_back({x, function(x)});
        x += sample_step;
    }
    return samples;
}

// A repair on the way changes the formula, so sampling it again may give another curve.
curve sample_formula(fit_individual& individual) {
    return sample_function([&individual](double x) { return fit_evaluate_formula(individual, x); });
}

curve sample_target() {
    // Only the logistic curve can be computed between the evaluation points. Other targets are
    // known at whole x alone, and straight lines join them.
    if (fit_active.target_source == fit_target_source::logistic_curve)
        return sample_function(fit_target_function);
    curve points;
    for (int x = 1; x <= FIT_EVAL_POINTS; ++x)
        points.push_back({static_cast<double>(x), fit_target_at(x)});
    return points;
}

fit_value_axis axis_around(const curve& formula, const curve& target) {
    // The axis starts inside out, so the first sample sets both ends.
    fit_value_axis axis = {.bottom = FIT_HUGE, .top = -FIT_HUGE};
    for (const curve* samples : {&formula, &target})
        for (const sample& point : *samples)
            axis = {.bottom = std::min(axis.bottom, point.value), .top = std::max(axis.top, point.value)};
    return axis;
}

int column_of(double x) {
    // With getmaxx() at 639 and 15 points, x = 1 falls on column 0, x = 8 on 319 and x = 15 on
    // 639. There must be more than one point, or this divides by zero.
    return static_cast<int>(bgi::getmaxx() * (x - first_x) / (FIT_EVAL_POINTS - first_x));
}

void draw_curve(const curve& samples, const fit_value_axis& axis, int colour) {
    fit_begin_curve(colour);
    // The list must not be empty. Its first sample is at x = 1, which is column 0.
    bgi::moveto(0, fit_row_of(samples.front().value, axis));
    for (const sample& point : std::span(samples).subspan(1))
        bgi::lineto(column_of(point.x), fit_row_of(point.value, axis));
}

void draw_labelled_grid(const fit_value_axis& axis) {
    fit_begin_grid();
    for (int step = 0; step < FIT_EVAL_POINTS; step += fit_active.grid_step) {
        const double x = first_x + step;
        // The number at the left edge is left out, but the line and the axis label are drawn there
        // too.
        if (step > 0)
            bgi::outtextxy(column_of(x), 0, dos::format(" %3.3lf", x));
        fit_draw_grid_line(column_of(x));
        fit_label_axis(axis, step, FIT_EVAL_POINTS);
    }
}

// A caption is placed by its distance from the bottom-right corner.
void write_caption(int from_right, int from_bottom, std::string_view text) {
    bgi::settextstyle(bgi::font::small, fit_caption_size);
    // Starting with no places taken, a caption doesn't give way to the chart's other texts.
    fit_label_places none_taken;
    const fit_label_place place =
        fit_claim_place(none_taken, bgi::getmaxx() - from_right, bgi::getmaxy() - from_bottom, text);
    bgi::outtextxy(place.x, place.y, text);
}

void draw_full_chart(fit_individual& best, const curve& target, const fit_value_axis& axis, int generation) {
    draw_labelled_grid(axis);
    draw_curve(target, axis, target_colour);
    // When the best member is as fit as the best ever, one curve stands for both. The best-ever
    // curve is drawn last and so lies on top where they cross.
    if (best.fitness != fit_best_ever.fitness)
        draw_curve(sample_formula(best), axis, best_colour);
    draw_curve(sample_formula(fit_best_ever), axis, best_ever_colour);
    bgi::setcolor(colour::white);
    write_caption(115, 14, dos::format("Generation: %3d", generation));
}

// The scale in the caption is the top value per evaluation point, cut to a whole number: a top of
// 40 with 15 points gives 1:2.
void draw_plain_chart(fit_individual& best, const curve& target, const fit_value_axis& axis) {
    fit_begin_grid();
    for (int x = 1; x <= FIT_EVAL_POINTS; ++x)
        fit_draw_grid_line(column_of(x));
    // The scale can be too large for any integer type.
    write_caption(120, 18, "Scale: 1:" + fit_screen_number(std::trunc(axis.top / FIT_EVAL_POINTS), 0, 0));
    draw_curve(target, axis, target_colour);
    draw_curve(sample_formula(best), axis, best_colour);
}

} // namespace

void fit_draw_formula_chart(fit_population& population) {
    fit_enter_graphics();
    // A reference into the population, so repairs made while drawing stay in the member.
    fit_individual& best = fit_best_member(population);
    const curve target = sample_target();
    const fit_value_axis axis = axis_around(sample_formula(best), target);
    if (fit_active.display == fit_display_kind::four_screens)
        draw_full_chart(best, target, axis, population.generation);
    else
        draw_plain_chart(best, target, axis);
}
