// netdemo: a window that steps through the patterns and shows the net's answer to each.
#pragma once

// The whole program. It gives 0 after "Beenden".
int xor_main();
