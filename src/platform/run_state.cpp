#include "platform/run_state.h"

std::string save_counter = "1";
int16_t mouse_present = 0;
