#include "platform/run_state.h"

#include "platform/console.h"
#include "platform/host.h"
#include "platform/machine.h"

std::string save_counter = "1";
int16_t mouse_present = 0;

void reset_run_state() {
    save_counter = "1";
    mouse_present = 0;
    console_reset();
    machine_reset();
    host_reset();
}
