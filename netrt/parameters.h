// Sets and reads the learning parameters of the current net and the parameters of its layers' functions.
#pragma once

#include "netrt/netrt.h"

// netrt.h explains the request. Gives NN_OK or an error number.
int nn_net_param(nn_param_request* request);
