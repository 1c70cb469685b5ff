// Placeholder main loop: waits for input until the run ends.
#include "driver/main_loop.h"

#include "screen/input_poller.h"

uint8_t text_buffer[text_buffer_size];

void main_loop() {
    for (;;) poll_input();
}
