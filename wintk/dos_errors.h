// The boxes for failed file operations and for faults of a drive.
#pragma once

#include "platform/file.h"

// Shows nothing for error 0. The file name is in the host's encoding, and may be null. It is cut to fit
// the screen.
void ui_dos_error_box(int error, const char* file_name);

// The critical-error hook that ui_init installs. The operation that met the error fails afterwards.
void ui_critical_error_handler(int error_value);

// Opens a file and turns the mouse cursor into a disk. Null, after a box, on failure.
dos::file ui_fopen(const char* name, std::string_view mode);

// Brings the arrow back and closes the file. Tells whether all that was written arrived; false for a file
// that never opened.
bool ui_fclose(dos::file stream);
