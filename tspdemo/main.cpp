/*
 * Hands tsp_main to the platform's launcher under the name "salesman".
 */
#include "platform/host/launcher.h"
#include "tspdemo/salesman.h"

int main() { pc::launch("salesman", tsp_main); }
