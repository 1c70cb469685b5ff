// Placeholder until the menu is built.
#include "navigation/menu.h"

#include "screen/input_poller.h"

int16_t run_menu(const char* const*, int16_t start, int16_t, int16_t, int16_t, int16_t, int16_t,
                 int16_t, int16_t) {
    for (;;) {
        int16_t code = poll_input();
        if (code == 13) return start;
        if (code == 27) return -1;
    }
}
