// Short notes for the person at the screen about what happened beside it (a text saved, a save
// that failed, a screenshot written). A host shows them where it can, a window in its title;
// the 640x480 screen and the console never show them.
#pragma once
#include <initializer_list>
#include <string>

using notice_listener = void (*)(const std::string& note);

// The host's way to show notes; without one they go nowhere.
void set_notice_listener(notice_listener listener);
// A note for the listener, and the same news in the reader's words (words_table.h) as a
// notice utterance, when it has any.
void post_notice(const std::string& note, const std::string& words = {});
// The news in the reader's words alone, for a note the host shows itself.
void post_notice_words(const std::string& words);

// The notes and the lines on standard error beside them are made from forms in English, with %s
// for each of their parts in order; gettext_noop marks a form for the message catalogues. A host
// whose user reads another language words the forms in it (the window program through gettext);
// without a wording the English form stands. The reader's words never change with it.
constexpr const char* gettext_noop(const char* english_form) {
    return english_form;
}
using notice_wording = const char* (*)(const char* english_form);
void set_notice_wording(notice_wording wording);
// The form as the host words it, with each %s replaced by the next of `parts`.
std::string worded(const char* english_form, std::initializer_list<std::string> parts);
// `form` with each %s replaced by the next of `parts`, in order.
std::string fill_in(const char* form, std::initializer_list<std::string> parts);
// A line on standard error: the program's name and the worded form.
void report_on_stderr(const char* english_form, std::initializer_list<std::string> parts);

// A folder as a person reads it: under the home folder as "~/...".
std::string shown_folder(const std::string& path);
// The current folder, so shown.
std::string shown_current_folder();
