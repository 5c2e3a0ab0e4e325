// The chart of the best, worst and average fitness over the generations.
#pragma once

// Switches to graphics and draws generations 1 to `generation` from fit_history, as far as that reaches.
// Generation 1 alone makes no curve, so the screen stays as it is then.
void fit_draw_history_chart(int generation);
