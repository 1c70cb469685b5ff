/*
 * Builds an index from words to the places where they stand, and answers queries from it. add_text
 * cuts a text into pages, numbers every word occurrence and lists that number under each of the
 * word's keys. find turns each query word into keys the same way, keeps the pages that all the
 * words share, and has hit_on cut an excerpt from each. Occurrence numbers grow in reading order,
 * and the set operations rely on that, so texts may only be added at the end.
 */
#include "search_index.h"

#include "content/text_utf8.h"
#include "hungarian_stem.h"
#include "word_forms.h"

#include <algorithm>

namespace {

// How much of a page an excerpt shows around its first hit, in bytes.
constexpr size_t excerpt_before = 40;
constexpr size_t excerpt_after = 80;

bool is_blank(char c) {
    return c == ' ' || c == '\n' || c == '\f';
}

// Whether the byte at `at` is a later byte of a UTF-8 character (bits 10xxxxxx), where a cut would
// split it: ő is C5 91, and 91 is such a byte. It is false at the end of the string, which stops a
// forward walk there.
bool continues_character(const std::string& s, size_t at) {
    return at < s.size() && (static_cast<uint8_t>(s[at]) & 0xC0) == 0x80;
}

} // namespace

std::vector<std::string> search_keys(std::string_view word) {
    const std::string lower = lower_word(word);
    const std::string folded = folded_word(lower);
    // Two words match when they share any one key. The stem is taken both before and after
    // folding, because the stemmer sees accents and may cut the two spellings differently.
    std::vector<std::string> keys{folded, folded_word(hungarian_stem(lower)),
                                  hungarian_stem(folded)};
    std::sort(keys.begin(), keys.end());
    // Without this, a word equal to its own stem would be listed twice under one key.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    keys.erase(std::remove(keys.begin(), keys.end(), std::string()), keys.end());
    return keys;
}

search_text search_place(const text_entry& text) {
    return {text.name(), text.table == &info_table, text.row, text.title, {}};
}

search_index search_index::of_texts(const std::vector<text_entry>& texts) {
    search_index index;
    for (const text_entry& t : texts) index.add_text(search_place(t), text_to_utf8(t.bytes));
    return index;
}

search_index search_index::of_issue(std::string_view content_file) {
    return of_texts(read_texts(content_file));
}

void search_index::add_text(search_text text, std::string_view utf8) {
    // The place this text will take in texts_, which holds only as long as nothing else is added
    // before the push_back at the end.
    const auto t = static_cast<uint32_t>(texts_.size());
    text.pages.clear();
    size_t from = 0;
    for (;;) {
        // "a\fb" gives the pages "a" and "b". What follows the last form feed is a page as well,
        // so even an empty text has one.
        const size_t end = utf8.find('\f', from);
        text.pages.emplace_back(
            utf8.substr(from, end == std::string_view::npos ? end : end - from));
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    // The conversion ends a text with a line end, which leaves no page of its own.
    for (uint32_t p = 0; p < text.pages.size(); ++p) {
        const std::string& page = text.pages[p];
        for_each_word(page, [&](size_t at, size_t size) {
            // The next free number; as it only grows, each list in terms_ is ascending without
            // sorting.
            const auto n = static_cast<uint32_t>(occurrences_.size());
            occurrences_.push_back({t, p, static_cast<uint32_t>(at), static_cast<uint32_t>(size)});
            for (const std::string& key : search_keys(std::string_view(page).substr(at, size)))
                terms_[key].push_back(n);
        });
    }
    texts_.push_back(std::move(text));
}

// Unites the lists of all the word's keys. An occurrence found under several keys comes once, and
// the result stays ascending.
std::vector<uint32_t> search_index::occurrences_of(std::string_view word) const {
    std::vector<uint32_t> all;
    for (const std::string& key : search_keys(word)) {
        auto it = terms_.find(key);
        if (it == terms_.end()) continue;
        std::vector<uint32_t> merged;
        std::set_union(all.begin(), all.end(), it->second.begin(), it->second.end(),
                       std::back_inserter(merged));
        all.swap(merged);
    }
    return all;
}

std::vector<search_hit> search_index::find(std::string_view query, size_t limit) const {
    // Cleared before the early return, so that a query without words does not leave the previous
    // total.
    last_total_ = 0;
    std::vector<std::vector<uint32_t>> words;
    for_each_word(query, [&](size_t at, size_t size) {
        words.push_back(occurrences_of(query.substr(at, size)));
    });
    if (words.empty()) return {};
    // Pages are numbered across the texts in reading order: text, then page.
    auto page_of = [&](uint32_t n) {
        // Text in the high half, page in the low: text 2, page 3 is 0x200000003, so plain number
        // order is reading order.
        return (uint64_t{occurrences_[n].text} << 32) | occurrences_[n].page;
    };
    std::vector<uint64_t> pages;
    for (size_t w = 0; w < words.size(); ++w) {
        std::vector<uint64_t> these;
        for (uint32_t n : words[w]) these.push_back(page_of(n));
        // Equal pages are already neighbours because occurrences ascend, so no sort is needed.
        these.erase(std::unique(these.begin(), these.end()), these.end());
        // The first word sets the pages and the later ones only narrow them; a word found nowhere
        // leaves none.
        if (w == 0) {
            pages.swap(these);
        } else {
            std::vector<uint64_t> both;
            std::set_intersection(pages.begin(), pages.end(), these.begin(), these.end(),
                                  std::back_inserter(both));
            pages.swap(both);
        }
    }
    last_total_ = pages.size();
    std::vector<search_hit> hits;
    for (uint64_t key : pages) {
        if (hits.size() == limit) break;
        const auto text = static_cast<uint32_t>(key >> 32), page = static_cast<uint32_t>(key);
        // Two query words can find the same occurrence, as "ko kő" may, so this can hold
        // duplicates; hit_on steps over them.
        std::vector<occurrence> found;
        for (const auto& word : words)
            for (uint32_t n : word)
                if (page_of(n) == key) found.push_back(occurrences_[n]);
        std::sort(found.begin(), found.end(),
                  [](const occurrence& a, const occurrence& b) { return a.at < b.at; });
        hits.push_back(hit_on(text, page, found));
    }
    return hits;
}

search_hit search_index::hit_on(uint32_t text, uint32_t page,
                                const std::vector<occurrence>& found) const {
    const std::string& words = texts_[text].pages[page];
    search_hit hit{text, static_cast<int32_t>(page + 1), {}, {}};
    // Guards the unsigned subtraction: a hit at byte 100 starts the excerpt at 60, one at byte 10
    // starts it at 0.
    size_t from = found.front().at > excerpt_before ? found.front().at - excerpt_before : 0;
    size_t to = std::min(words.size(), found.front().at + found.front().size + excerpt_after);
    while (continues_character(words, from)) --from;
    while (continues_character(words, to)) ++to;
    // Whole words only: a cut word at either end goes.
    if (from > 0)
        while (from < found.front().at && !is_blank(words[from - 1])) ++from;
    // Moves back to a blank, but not past the end of the first hit, which therefore always stays
    // whole.
    if (to < words.size())
        while (to > found.front().at + found.front().size && !is_blank(words[to])) --to;
    if (from > 0) hit.excerpt = "… ";
    size_t next = 0;
    bool blank = false;
    for (size_t i = from; i < to; ++i) {
        while (next < found.size() && found[next].at < i) ++next;
        // A hit that would run beyond the cut gets no mark.
        if (next < found.size() && found[next].at == i && i + found[next].size <= to) {
            if (blank) hit.excerpt.push_back(' ');
            blank = false;
            // Taken after the pending blank is written, so that the mark starts on the word. A hit
            // right after the opening "… " is marked at 4, since the ellipsis takes three bytes.
            hit.marks.push_back({hit.excerpt.size(), found[next].size});
            hit.excerpt.append(words, i, found[next].size);
            // Stops on the hit's last byte, as the loop's own step moves past it.
            i += found[next].size - 1;
            continue;
        }
        if (is_blank(words[i])) {
            // A blank is only noted here and written before the next character, so a run of them
            // becomes one and none is left at the end.
            blank = !hit.excerpt.empty() && hit.excerpt.back() != ' ';
            continue;
        }
        if (blank) hit.excerpt.push_back(' ');
        blank = false;
        hit.excerpt.push_back(words[i]);
    }
    if (to < words.size()) hit.excerpt += " …";
    return hit;
}
