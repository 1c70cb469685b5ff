// Placeholder until the help page is built.
#include "screen/help_page.h"

#include "screen/input_poller.h"

const uint8_t help_text[help_text_size] = {};

void show_help() {
    poll_input();
}
