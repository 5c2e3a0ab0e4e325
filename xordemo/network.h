// The trained net and its patterns: loading them, asking the net, and letting go. Any failure here shows an
// error box and ends the program with exit code 1.
#pragma once

#include <array>

// Starts the toolkit, and loads ke.net and, by way of net.pat, the patterns of net.lrn.
void xor_init();

// At least 1.
int xor_patterns_loaded();

// The first two inputs of a pattern.
std::array<double, 2> xor_inputs(int index);

// The net's first output for a pattern.
double xor_recall(int index);

// Undoes xor_init, however far that got. It is also the exit handler, so a second call does nothing.
void xor_cleanup();
