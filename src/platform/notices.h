// Short notes for the person at the screen about what happened beside it (a text saved, a save
// that failed, a screenshot written). A host shows them where it can, a window in its title;
// the 640x480 screen and the console never show them.
#pragma once
#include <string>

using notice_listener = void (*)(const std::string& note);

// The host's way to show notes; without one they go nowhere.
void set_notice_listener(notice_listener listener);
// A note for the listener, and the same news in the reader's words (words_table.h) as a
// notice utterance, when it has any.
void post_notice(const std::string& note, const std::string& words = {});
// The news in the reader's words alone, for a note the host shows itself.
void post_notice_words(const std::string& words);

// A folder as a person reads it: under the home folder as "~/...".
std::string shown_folder(const std::string& path);
// The current folder, so shown.
std::string shown_current_folder();
