// The name that netdemo gives itself on the screen: a test of a logic gate.
#pragma once

constexpr const char* xor_title = "Gatterprobe";
