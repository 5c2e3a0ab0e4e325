// The point file: two heading lines, then a label and a number on each line.
#pragma once

#include <string>

// Reads FIT_POINT_LINES values into fit_target_values. A line without a number leaves its entry as it is,
// and the last line of a short file stands for all that are missing. The name is in code page 437. Ends
// the program if the file can't be opened.
void fit_read_point_file(const std::string& name);
