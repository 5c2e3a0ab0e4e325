/*
 * Hands xor_main to the launcher under the name "netdemo".
 */
#include "platform/host/launcher.h"
#include "xordemo/main_window.h"

int main() { pc::launch("netdemo", xor_main); }
