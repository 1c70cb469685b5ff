/*
 * Holds two run-wide variables and returns them, the console, the machine and the host to their
 * start.
 */
#include "platform/run_state.h"

#include "platform/console.h"
#include "platform/host.h"
#include "platform/machine.h"

std::string save_counter = "1";
int16_t mouse_present = 0;

void reset_run_state() {
    save_counter.assign(1, '1'); // (GCC 12 warns falsely about assigning "1" here)
    mouse_present = 0;
    console_reset();
    machine_reset();
    host_reset();
}
