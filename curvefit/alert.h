// Messages about things that went wrong.
#pragma once

#include "platform/file.h"

#include <string>
#include <string_view>

// Rings the bell twice and prints the text between empty lines.
void fit_alert(std::string_view text);

// Opens a file whose name is in code page 437, or says that it can't and ends the program with exit code 1.
dos::file fit_open_or_exit(const std::string& name, std::string_view mode);
