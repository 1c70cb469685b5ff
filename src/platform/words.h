// The channel that carries what the screen says, as utterances, to a host that speaks or
// shows them. The reader says something only when what it shows has changed; a host installs
// one sink, and without one nothing is composed at all.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class utterance_kind : uint8_t { console, menu, page, help, notice };

struct utterance {
    explicit utterance(utterance_kind k, std::string words = {})
        : kind(k), text(std::move(words)) {}
    utterance_kind kind;
    std::string text; // the whole utterance, UTF-8
    // Where they apply (0 or empty elsewhere): a menu's id ("main", "info") and its marked
    // row among the rows that can be chosen, counted from 1; the title of a menu row or of
    // the shown text; a text's page, counted from 1, and its pages.
    std::string menu;
    int32_t row = 0, rows = 0;
    std::string title;
    int32_t page = 0, pages = 0;
    // What the screen shows highlighted, for a host that shows the words as text: pairs of
    // byte offsets into text, each from a highlighted stretch's first byte to the byte past it.
    std::vector<uint32_t> marked;
};

// The name of a kind as the headless words file writes it.
const char* utterance_kind_name(utterance_kind kind);

using words_sink = void (*)(const utterance& said);

// The host's consumer of utterances; nullptr takes it away.
void set_words_sink(words_sink sink);
// Whether anything listens: the reader composes an utterance only then.
bool words_wanted();
// Hands an utterance to the sink, if there is one.
void say(const utterance& said);
