// What each screen says, as utterances on the words channel (platform/words.h). The menu and
// the viewer call these where a screen stands complete, before they wait; only a screen that
// differs from the one said last says something, and nothing is composed while no host listens.
#pragma once
#include <cstdint>

// The title field shows this title (in the code page, with its markers).
void words_title_shown(const char* title);
// A menu over entries with the entry at index marked.
void say_menu(const char* const* entries, int16_t index);
// Page `page` (from 0) of `pages` of a text, the page that starts at text[start].
void say_page(const uint8_t* text, uint16_t length, uint32_t start, int32_t page, int32_t pages);
// The help page, about to be shown.
void say_help();
