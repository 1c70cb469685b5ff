#include "platform/run_state.h"

int16_t save_counter = 0;
int16_t mouse_present = 0;
