// The random numbers of the genetic operators, from the RANMAR generator of Marsaglia, Zaman and Tsang.
// Unless it was seeded before, the first draw seeds it from the clock's second.
#pragma once

#include <cstdint>
#include <span>

// The generator itself.

// Each pair of seeds, ij from 0 to 31328 and kl from 0 to 30081, starts a sequence of its own.
void rnd_ranmar_seed(int ij, int kl);

// Takes the two seeds from dos::rand.
void rnd_ranmar_init();

// The next multiple of 2^-24 in [0, 1). Unlike the draws below, it never seeds.
double rnd_ranmar_next();

// Forgets the seed, so that the next draw reads the clock again.
void rnd_reset();

// Uniform draws.

// In [0, 1) and in [0, x).
double rnd_uniform();
double rnd_uniform_scaled(double x);

// 0 to n - 1, and 0 if n is 0.
std::uint16_t rnd_below(std::uint16_t n);
std::uint32_t rnd_below_long(std::uint32_t n);

// Whether rnd_below(2) gives 1.
bool rnd_coin();

// Fills `out` with different numbers below n. Fails, with `out` untouched, if memory is short or `out`
// is longer than n (GA_ERR_LENGTH_MISMATCH).
bool rnd_distinct(std::span<std::uint16_t> out, std::uint16_t n);

// Normal draws, with mean 0.

// With a standard deviation of 1 and of x.
double rnd_normal();
double rnd_normal_scaled(double x);

// With a standard deviation of n, truncated towards zero. The result can be several times n, so its type
// is wider.
int rnd_normal_below(std::uint16_t n);
std::int64_t rnd_normal_below_long(std::uint32_t n);
