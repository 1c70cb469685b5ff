#include "driver/reader.h"

#include "driver/main_loop.h"
#include "driver/startup.h"
#include "platform/machine.h"
#include "platform/process.h"

int reader_main() {
    try {
        try {
            start_up();
            main_loop();
        } catch (const farewell_requested&) {
            farewell_exit();
        } catch (const close_requested&) {
            // The window was closed (or a scripted run has no more input): leave in order.
            if (machine.graphics_mode) farewell_exit();
            end_program(0);
        }
    } catch (const program_end& end) {
        return end.status;
    }
}
