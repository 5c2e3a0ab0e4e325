// What the salesman shows: the map on the left, the figures on the right, and the banner below.
#pragma once

#include "tspdemo/ga/population.h"

// Starts graphics with the salesman's colours, and draws the labels. False if there is no display for it.
bool tsp_open_screen();

// Draws the map afresh with a tour on it, and the tour's cost in golden digits.
void tsp_draw_tour(const ga_individual& tour);

// The lengths are shown truncated.
void tsp_draw_statistics(unsigned generation, double worst_length, double mean_length);
