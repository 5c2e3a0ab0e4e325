// The box behind the menu entry "Info".
#pragma once

// Shows it until its button is pressed.
void xor_show_info();
