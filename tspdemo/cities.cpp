/*
 * Holds the map and the distances of the cities, and measures tours. The distances lie in one flat
 * triangular table, which tsp_distance_rows cuts into a row for each city but the last;
 * tsp_distance puts its two cities in order to find the row and the column, and tsp_tour_length
 * adds up the steps. A city's number is its index here, in the table and in the genes alike.
 */
#include "tspdemo/cities.h"

#include "tspdemo/ga/permutation.h"

#include <algorithm>
#include <cstdint>

// Moving a point changes no distance, so the table must be edited along with it if the two are to
// agree.
const std::array<tsp_point, tsp_city_count> tsp_city_coords = {{
    {10, 183},  {296, 108}, {157, 127}, {208, 114}, {125, 85},  {95, 154},  {320, 173}, {80, 162}, {81, 152},
    {152, 220}, {78, 322},  {136, 50},  {181, 112}, {94, 272},  {177, 162}, {173, 27},  {83, 178}, {267, 162},
    {234, 124}, {231, 307}, {210, 261}, {41, 258},  {131, 286}, {135, 224}, {92, 162},
}};

namespace {

// Both ways are equally far, so each city's row holds only the cities with higher numbers.
// clang-format off
constexpr std::array<std::int16_t, tsp_city_count * (tsp_city_count - 1) / 2> tsp_distance_table = {
//    1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24
    633,257,412,378,150,659, 80,134,259,505,488,353,372,330,581, 70,585,496,648,475,246,446,235,121, // 0
        390,227,397,488,205,572,530,555,819,289,282,686,378,370,569,179,147,584,437,745,624,581,518, // 1
            169,175,112,511,196,154,272,618,262,110,485,119,355,191,437,253,598,428,472,559,348,142, // 2
                167,267,304,351,309,338,602,196, 61,469,150,289,346,196, 85,625,452,528,543,364,297, // 3
                    233,470,317,275,466,730,119,125,597,278,278,312,362,251,753,580,656,671,469,263, // 4
                        607, 63, 34,264,509,343,208,397,174,436, 83,532,351,653,480,364,451,240, 35, // 5
                            629,638,469,728,502,364,578,389,571,589,108,236,484,337,659,524,495,636, // 6
                                 29,232,478,427,292,345,276,520, 47,558,435,621,448,332,419,208, 29, // 7
                                    249,494,385,250,361,207,478, 68,567,393,638,465,349,436,225, 36, // 8
                                        276,495,352,143,193,588,189,395,427,395,222,202,217, 32,236, // 9
                                            759,616,135,457,852,435,659,691,412,391,279,207,283,482, // 10
                                                154,626,307, 93,422,391,280,782,609,685,700,521,373, // 11
                                                    483,164,247,287,256,145,639,466,542,557,378,238, // 12
                                                        324,719,302,526,558,287,241,144, 82,150,349, // 13
                                                            400,249,318,239,482,309,383,398,219,222, // 14
                                                                515,484,373,875,702,778,793,614,466, // 15
                                                                    515,430,578,405,289,376,165, 55, // 16
                                                                        128,438,291,591,478,427,568, // 17
                                                                            523,376,618,563,454,381, // 18
                                                                                167,431,220,429,625, // 19
                                                                                    395,187,254,452, // 20
                                                                                        226,165,336, // 21
                                                                                            224,423, // 22
                                                                                                212, // 23
};
// clang-format on

constexpr auto tsp_distance_rows = [] {
    // The rows are views into the table, worked out at compile time, and copy none of its numbers.
    std::array<std::span<const std::int16_t>, tsp_city_count - 1> rows;
    std::span<const std::int16_t> rest = tsp_distance_table;
    // City 0 takes 24 entries, city 1 the next 23, and so on down to 1 for city 23, which uses up
    // all 300. Every row begins where the one before ended, so an entry left out of the table
    // would shift all that follow, and the compiler would fill the end with a 0 without complaint.
    for (std::size_t city = 0; city < rows.size(); ++city) {
        rows[city] = rest.first(rows.size() - city);
        rest = rest.subspan(rows[city].size());
    }
    return rows;
}();

} // namespace

// The cities must differ and lie between 0 and 24, as nothing is checked here. From 3 to 1, lo is
// 1 and hi is 3, so the answer is entry 3 - 1 - 1 = 1 of row 1, which is 227. Equal cities would
// give the index -1.
int tsp_distance(int from, int to) {
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);
    return tsp_distance_rows[lo][hi - lo - 1];
}

double tsp_tour_length(const ga_individual& tour) {
    const std::span<const perm_gene> cities = perm_genes(tour);
    double length = 0;
    // Starting from the last city makes the first step the one that closes the tour. For the genes
    // 0, 1, 2 the sum is 257 + 633 + 390 = 1280. The tour needs at least two cities, because a
    // single one would be measured against itself.
    int previous = cities.back();
    for (const int city : cities) {
        length += tsp_distance(previous, city);
        previous = city;
    }
    return length;
}
