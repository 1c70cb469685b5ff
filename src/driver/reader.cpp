#include "driver/reader.h"

#include "driver/main_loop.h"
#include "driver/startup.h"
#include "platform/process.h"

int reader_main() {
    try {
        try {
            start_up();
            main_loop();
        } catch (const close_requested&) {
            // The window was closed (or a scripted run has no more input): leave in order.
            if (graphics_mode_on) farewell_exit();
            end_program(0);
        }
    } catch (const program_end& end) {
        return end.status;
    }
}
