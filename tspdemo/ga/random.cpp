/*
 * Draws random numbers from one generator whose state all callers share. Seeding fills the table
 * and resets the rest of the state, and each step then combines two table entries with a second
 * sequence. The uniform draws scale such a step, and the normal ones are made from pairs of them.
 * Apart from rnd_ranmar_next, a draw first makes sure that the generator is seeded.
 */
#include "tspdemo/ga/random.h"

#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "tspdemo/ga/error.h"

#include <array>
#include <cmath>

namespace {

// RANMAR subtracts two sequences modulo 1: a lagged Fibonacci sequence, whose last 97 values are in the
// table u, and the arithmetic sequence c. The short names are those of its publication.
constexpr int long_lag = 97;
constexpr int short_lag = 33;
constexpr int value_bits = 24;
// The table and c hold multiples of this, which a double represents exactly, so the subtractions
// never round.
constexpr double unit = 1.0 / (1 << value_bits);
constexpr double first_c = 362436 * unit;
constexpr double rnd_ranmar_cd = 7654321 * unit;
constexpr double rnd_ranmar_cm = 16777213 * unit;

std::array<double, long_lag + 1> rnd_ranmar_u; // counted from 1
double rnd_ranmar_c = first_c;
int rnd_ranmar_i97 = long_lag;
int rnd_ranmar_j97 = short_lag;

bool rnd_needs_seed = true;
bool rnd_normal_has_spare = false;
double rnd_normal_spare = 0;

// Two small generators, one in i, j and k and one in l, that fill the table bit by bit.
struct table_filler {
    int i, j, k, l;
};

bool next_bit(table_filler& state) {
    // Taking the remainder after each product keeps the numbers below 179 * 179 = 32041. As 179 is
    // prime, m cannot become 0 while i, j and k are not.
    const int m = state.i * state.j % 179 * state.k % 179;
    state = {.i = state.j, .j = state.k, .k = m, .l = (53 * state.l + 1) % 169};
    return state.l * m % 64 >= 32;
}

double next_table_entry(table_filler& state) {
    int bits = 0;
    for (int count = 0; count < value_bits; ++count)
        bits = 2 * bits + (next_bit(state) ? 1 : 0);
    return bits * unit;
}

// a - b modulo `modulus`.
double wrapped_difference(double a, double b, double modulus) { return a - b + (a < b ? modulus : 0); }

void step_back(int& index) { index = index == 1 ? long_lag : index - 1; }

void seed_if_needed() {
    if (!rnd_needs_seed)
        return;
    // Must come first, because rnd_ranmar_init takes its seeds from dos::rand.
    dos::srand(dos::time());
    rnd_ranmar_init();
}

} // namespace

void rnd_ranmar_seed(int ij, int kl) {
    // Keeps i and j in 2 to 178, k in 1 to 178 and l in 0 to 168. An ij of 1000 gives i = 7 and j
    // = 117, and a kl of 1000 gives k = 6 and l = 155.
    table_filler state = {.i = ij / 177 % 177 + 2, .j = ij % 177 + 2, .k = kl / 169 % 178 + 1, .l = kl % 169};
    for (int index = 1; index <= long_lag; ++index)
        rnd_ranmar_u[index] = next_table_entry(state);
    // Everything else that shapes the sequence is reset too, so equal seeds repeat it exactly. A
    // spare normal deviate would belong to the old sequence.
    rnd_ranmar_c = first_c;
    rnd_ranmar_i97 = long_lag;
    rnd_ranmar_j97 = short_lag;
    rnd_needs_seed = false;
    rnd_normal_has_spare = false;
}

void rnd_ranmar_init() {
    const int ij = dos::rand() % 31328;
    const int kl = dos::rand() % 30081;
    rnd_ranmar_seed(ij, kl);
}

double rnd_ranmar_next() {
    // The entry at i97 is the oldest, from 97 steps ago, and the one at j97 is from 33 steps ago.
    // The new value replaces the oldest, and both indices move down together to keep their lag.
    const double lagged = wrapped_difference(rnd_ranmar_u[rnd_ranmar_i97], rnd_ranmar_u[rnd_ranmar_j97], 1);
    rnd_ranmar_u[rnd_ranmar_i97] = lagged;
    step_back(rnd_ranmar_i97);
    step_back(rnd_ranmar_j97);
    // In units of 2^-24, the first step goes from 362436 to 362436 - 7654321 + 16777213 = 9485328.
    rnd_ranmar_c = wrapped_difference(rnd_ranmar_c, rnd_ranmar_cd, rnd_ranmar_cm);
    return wrapped_difference(lagged, rnd_ranmar_c, 1);
}

void rnd_reset() { rnd_needs_seed = true; }

double rnd_uniform() {
    seed_if_needed();
    return rnd_ranmar_next();
}

double rnd_uniform_scaled(double x) { return rnd_uniform() * x; }

std::uint16_t rnd_below(std::uint16_t n) { return static_cast<std::uint16_t>(rnd_uniform_scaled(n)); }

std::uint32_t rnd_below_long(std::uint32_t n) { return static_cast<std::uint32_t>(rnd_uniform_scaled(n)); }

bool rnd_coin() { return rnd_below(2) != 0; }

bool rnd_distinct(std::span<std::uint16_t> out, std::uint16_t n) {
    // With more places than numbers, the search for a free one below would never end.
    if (out.size() > n)
        return ga_fail(GA_ERR_LENGTH_MISMATCH);
    const dos::block<bool> taken(n);
    if (!taken)
        return ga_fail(GA_ERR_NO_MEMORY);
    for (std::uint16_t& value : out) {
        // Draws again until the number is new. The last of n numbers takes n draws on average when
        // all n are wanted.
        do
            value = rnd_below(n);
        while (taken[value]);
        taken[value] = true;
    }
    return true;
}

// The polar method: a random point in the unit disc gives two deviates at once.
double rnd_normal() {
    // Comes before the look at the spare, because seeding discards it.
    seed_if_needed();
    if (rnd_normal_has_spare) {
        rnd_normal_has_spare = false;
        return rnd_normal_spare;
    }
    for (;;) {
        const double x = 2 * rnd_ranmar_next() - 1;
        const double y = 2 * rnd_ranmar_next() - 1;
        const double square = x * x + y * y;
        if (square >= 1 || square == 0) // the centre has no logarithm
            continue;
        // With x = 0.3 and y = 0.4, square is 0.25 and factor about 3.33, so this call gives 1.0
        // and the next one 1.33.
        const double factor = std::sqrt(-2 * std::log(square) / square);
        rnd_normal_spare = y * factor;
        rnd_normal_has_spare = true;
        return x * factor;
    }
}

double rnd_normal_scaled(double x) { return rnd_normal() * x; }

// The smallest square is 2^-46, which keeps a deviate below 8 in size, and 8 * 65535 fits an int.
int rnd_normal_below(std::uint16_t n) { return static_cast<int>(rnd_normal_scaled(n)); }

std::int64_t rnd_normal_below_long(std::uint32_t n) {
    return static_cast<std::int64_t>(rnd_normal_scaled(n));
}
