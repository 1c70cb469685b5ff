/*
 * Holds one sink for the whole process; say calls it directly, so it runs on the caller's thread
 * and finishes before say returns.
 */
#include "platform/words.h"

namespace {
words_sink sink = nullptr;
}

const char* utterance_kind_name(utterance_kind kind) {
    switch (kind) {
    case utterance_kind::console:
        return "console";
    case utterance_kind::menu:
        return "menu";
    case utterance_kind::page:
        return "page";
    case utterance_kind::help:
        return "help";
    case utterance_kind::notice:
        return "notice";
    }
    // Reached only by a value outside the named kinds.
    return "";
}

void set_words_sink(words_sink s) {
    sink = s;
}

bool words_wanted() {
    return sink != nullptr;
}

void say(const utterance& said) {
    if (sink) sink(said);
}
