// The salesman's problem: 25 cities, where they are on the map, and how far it is between them.
#pragma once

#include "tspdemo/ga/population.h"

#include <array>

constexpr int tsp_city_count = 25;

struct tsp_point {
    int x, y;
};

// In pixels from the map's top-left corner.
extern const std::array<tsp_point, tsp_city_count> tsp_city_coords;

// Between two different cities. It comes from a table, not from their places on the map.
int tsp_distance(int from, int to);

// The length of the closed tour that visits the cities in the order of the genes.
double tsp_tour_length(const ga_individual& tour);
