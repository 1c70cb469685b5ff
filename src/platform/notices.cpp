#include "platform/notices.h"

#include "platform/files.h"
#include "platform/words.h"

#include <cstdio>

namespace {
notice_listener listener = nullptr;
notice_wording wording = nullptr;
} // namespace

void set_notice_wording(notice_wording w) {
    wording = w;
}

std::string fill_in(const char* form, std::initializer_list<std::string> parts) {
    std::string text = form;
    size_t at = 0;
    for (const std::string& part : parts) {
        at = text.find("%s", at);
        if (at == std::string::npos) break;
        text.replace(at, 2, part);
        at += part.size();
    }
    return text;
}

std::string worded(const char* english_form, std::initializer_list<std::string> parts) {
    return fill_in(wording ? wording(english_form) : english_form, parts);
}

void report_on_stderr(const char* english_form, std::initializer_list<std::string> parts) {
    std::fprintf(stderr, "qrx09: %s\n", worded(english_form, parts).c_str());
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
    if (h.size() > 1 && path.compare(0, h.size(), h) == 0 &&
        (path.size() == h.size() || path[h.size()] == '/'))
        return std::string("~").append(path, h.size());
    return path;
}

std::string shown_current_folder() {
    std::string path = current_folder();
    return path.empty() ? std::string(".") : shown_folder(path);
}
