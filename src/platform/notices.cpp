/*
 * Passes notes to the one listener a host has set, hands their words on as notice utterances, and
 * shortens paths under the home folder for display.
 */
#include "platform/notices.h"

#include "platform/files.h"
#include "platform/words.h"

namespace {
notice_listener listener = nullptr;
}

void set_notice_listener(notice_listener l) {
    listener = l;
}

void post_notice(const std::string& note, const std::string& words) {
    if (listener) listener(note);
    post_notice_words(words);
}

void post_notice_words(const std::string& words) {
    if (!words.empty() && words_wanted()) say(utterance(utterance_kind::notice, words));
}

std::string shown_folder(const std::string& path) {
    std::string h = home_folder();
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    // The slash check keeps whole names apart: with home /home/u, /home/u/a becomes ~/a while
    // /home/u2 stays as it is.
    if (h.size() > 1 && path.compare(0, h.size(), h) == 0 &&
        (path.size() == h.size() || path[h.size()] == '/'))
        return std::string("~").append(path, h.size());
    return path;
}

std::string shown_current_folder() {
    std::string path = current_folder();
    return path.empty() ? std::string(".") : shown_folder(path);
}
