/*
 * Fills a template in one pass from left to right, so braces inside an inserted value are not
 * expanded again.
 */
#include "platform/words_table.h"

std::string fill_words(std::string_view form, std::initializer_list<word_field> fields) {
    std::string out;
    out.reserve(form.size() + 32);
    for (size_t at = 0; at < form.size();) {
        bool filled = false;
        if (form[at] == '{') {
            size_t close = form.find('}', at);
            if (close != std::string_view::npos) {
                std::string_view name = form.substr(at + 1, close - at - 1);
                for (const word_field& f : fields)
                    if (f.name == name) {
                        out.append(f.value);
                        at = close + 1;
                        filled = true;
                        break;
                    }
            }
        }
        // An unmatched brace is copied alone and the scan resumes right after it: "{x{k}" with k =
        // 3 gives "{x3".
        if (!filled) out.push_back(form[at++]);
    }
    return out;
}
