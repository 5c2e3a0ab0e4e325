// The credits. If the environment variable LERNWERK_ABOUT is set when the run time is first called, it
// writes two lines about itself into netrt-about.txt in the current folder.
#pragma once

// True until nn_command has been called.
inline bool nn_first_call = true;

// Nothing depends on it, so it doesn't tell of failures.
void nn_first_call_note();

// The text of a scrambled string of up to 79 characters. The next call overwrites it.
const char* nn_unscramble(const char* stored);
