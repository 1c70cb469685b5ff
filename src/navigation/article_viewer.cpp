// Placeholder until the article viewer is built.
#include "navigation/article_viewer.h"

#include "screen/input_poller.h"

void view_article(uint8_t* text, uint16_t length, int16_t, int16_t) {
    text[length] = 0;
    while (poll_input() != 27) {
    }
}
