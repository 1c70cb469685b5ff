// The search over every text of the issue: which page of which text holds a word, found
// regardless of case and accents and by its Hungarian stem. A text is added as its UTF-8 form
// (content/text_utf8.h: pages end with a form feed), so its pages are the reader's pages.
#pragma once
#include "content/issue_texts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct search_text {
    std::string name;  // "info-3" or "article-5", as the export names its pages
    bool info;         // in the information submenu (else in the main menu)
    int16_t row;       // of its menu's table
    std::string title; // UTF-8
    std::vector<std::string> pages;
};

struct search_mark {
    size_t at, size; // bytes of the excerpt
};

struct search_hit {
    size_t text;         // in texts()
    int32_t page;        // from 1, as the reader's page counter shows it
    std::string excerpt; // UTF-8, blanks and line ends as single blanks
    std::vector<search_mark> marks;
};

class search_index {
  public:
    // Every text of a content file, from its bytes.
    static search_index of_issue(std::string_view content_file);
    static search_index of_texts(const std::vector<text_entry>& texts);

    // A text's UTF-8 form, with its menu, row, name and title as `text` gives them.
    void add_text(search_text text, std::string_view utf8);

    // The pages that hold every word of the query, in reading order; at most `limit`. A query
    // without words finds nothing.
    std::vector<search_hit> find(std::string_view query, size_t limit = 100) const;
    // How many pages the last find matched, `limit` or not.
    size_t last_total() const { return last_total_; }

    const std::vector<search_text>& texts() const { return texts_; }

  private:
    struct occurrence {
        uint32_t text, page, at, size;
    };
    std::vector<uint32_t> occurrences_of(std::string_view word) const;
    search_hit hit_on(uint32_t text, uint32_t page, const std::vector<occurrence>& found) const;

    std::vector<search_text> texts_;
    std::vector<occurrence> occurrences_;
    std::unordered_map<std::string, std::vector<uint32_t>> terms_; // key: occurrences, ascending
    mutable size_t last_total_ = 0;
};

// A text of the issue as the search names it: its name, menu, row and title (no pages yet).
search_text search_place(const text_entry& text);

// The keys a word is found by: its letters without case and accents, and its stem.
std::vector<std::string> search_keys(std::string_view word);
