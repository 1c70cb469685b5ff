// The search: words regardless of case and accents, Hungarian forms by their stem, hits on the
// reader's pages with the hit marked in the excerpt, and the site's index script read back.
#include "navigation/page_scan.h"
#include "search_index.h"
#include "search_json.h"
#include "search_site.h"
#include "support/sample_issue.h"
#include "word_forms.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

// Lowering keeps the accents, folding drops them as well: Ű becomes ű in one and u in the other.
// Digits pass through both.
TEST(WordForms, CaseAndAccentsFoldAway) {
    struct {
        const char *word, *lower, *folded;
    } cases[] = {
        {"Kő", "kő", "ko"},
        {"ŐRÜLT", "őrült", "orult"},
        {"Fűzfavessző", "fűzfavessző", "fuzfavesszo"},
        {"ÁÉÍÓÖÚÜŰ", "áéíóöúüű", "aeioouuu"},
        {"Ça1996", "ça1996", "ca1996"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lower_word(c.word), c.lower) << c.word;
        EXPECT_EQ(folded_word(c.word), c.folded) << c.word;
    }
}

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    for_each_word(text, [&](size_t at, size_t size) { words.emplace_back(text.substr(at, size)); });
    return words;
}

TEST(WordForms, WordsStopAtBlanksSignsDrawingAndBadBytes) {
    EXPECT_EQ(words_of("║ Kő-fal, 1996.\n«diák»"),
              (std::vector<std::string>{"Kő", "fal", "1996", "diák"}));
    // The literal is split because a hex escape takes in the hex digits that follow it, and c and
    // d would join \xF5.
    EXPECT_EQ(words_of("ab\xF4\xF5"
                       "cd\xEF"),
              (std::vector<std::string>{"ab", "cd"}));
    EXPECT_TRUE(words_of("").empty());
}

// Two pages: the second text's form feed starts page 2.
search_index fixture() {
    search_index index;
    index.add_text({"info-2", true, 2, "Első", {}}, "Egy kő a kertben.\n");
    // Page 1 shares no word with the other text, so a hit on kő or kert in this article must name
    // page 2.
    index.add_text({"article-5", false, 5, "Második", {}},
                   "Nincs itt semmi.\fA Kő és a kertek\nmellett egy kő.\n");
    return index;
}

struct place {
    std::string name;
    int32_t page;
};

std::vector<place> places(const search_index& index, std::string_view query) {
    std::vector<place> out;
    // The order of the hits is kept, so the tests check it along with names and pages. h.text is
    // an index into texts().
    for (const search_hit& h : index.find(query))
        out.push_back({index.texts()[h.text].name, h.page});
    return out;
}

// EXPECT_EQ on vectors of place needs this; argument-dependent lookup finds it because it shares
// the namespace of place.
bool operator==(const place& a, const place& b) {
    return a.name == b.name && a.page == b.page;
}

TEST(SearchIndex, FindsWordsRegardlessOfCaseAndAccentsAndByStem) {
    const search_index index = fixture();
    const std::vector<place> both{{"info-2", 1}, {"article-5", 2}};
    for (const char* query : {"ko", "kő", "KŐ", "Ko", "kertek", "kert", "kertben"})
        EXPECT_EQ(places(index, query), both) << query;
    // Every word must stand on the page.
    EXPECT_EQ(places(index, "kő mellett"), (std::vector<place>{{"article-5", 2}}));
    EXPECT_EQ(places(index, "semmi"), (std::vector<place>{{"article-5", 1}}));
    // Both words stand in article-5, but semmi on page 1 and kő on page 2, and a hit needs them on
    // one page.
    EXPECT_TRUE(places(index, "kő semmi").empty());
}

TEST(SearchIndex, AQueryOfNothingOrOfMarkupFindsNothing) {
    const search_index index = fixture();
    // No query here gives a word the fixture holds. \xC3 is the lead byte of a two-byte UTF-8
    // character without its second byte, and 07 after \xF9 has the form of a picture reference.
    for (const char* query : {"", "   ",
                              "\xEF\xF4\xF5\xF9"
                              "07",
                              "\xF9", "∩ ε", "<>&\"", "\xC3"})
        EXPECT_TRUE(index.find(query).empty()) << query;
    EXPECT_EQ(index.last_total(), 0u);
    EXPECT_TRUE(search_index().find("ko").empty());
}

TEST(SearchIndex, TheExcerptMarksEveryHitOfThePage) {
    const search_index index = fixture();
    const auto hits = index.find("ko kert");
    ASSERT_EQ(hits.size(), 2u);
    const search_hit& h = hits[1];
    EXPECT_EQ(h.excerpt, "A Kő és a kertek mellett egy kő.");
    ASSERT_EQ(h.marks.size(), 3u); // Kő, kertek (by its stem) and kő
    // Marks are byte offsets and sizes in the excerpt, in reading order: Kő is 3 bytes at 2 and
    // kertek 6 bytes at 12.
    EXPECT_EQ(h.excerpt.substr(h.marks[0].at, h.marks[0].size), "Kő");
    EXPECT_EQ(h.excerpt.substr(h.marks[1].at, h.marks[1].size), "kertek");
    EXPECT_EQ(h.excerpt.substr(h.marks[2].at, h.marks[2].size), "kő");
    // The hits in JSON: the excerpt cut at its marks.
    const auto json = nlohmann::json::parse(hits_json(index, {h}));
    // Only one hit is passed in, yet total is 2: it counts what the last find on this index found.
    EXPECT_EQ(json["total"], 2);
    EXPECT_EQ(json["hits"][0]["name"], "article-5");
    // Plain text and marks alternate, starting with plain text here, so the parts at odd indexes
    // are the hits.
    EXPECT_EQ(json["hits"][0]["parts"],
              (nlohmann::json{"A ", "Kő", " és a ", "kertek", " mellett egy ", "kő", "."}));
}

TEST(SearchIndex, ALongPageGivesAShortExcerptOfWholeWords) {
    search_index index;
    std::string page;
    // Each side of the 9-byte tanítók gets 270 bytes, far over the limit checked below, so the
    // excerpt has to be cut at both ends.
    for (int i = 0; i < 40; ++i) page += "szó" + std::to_string(i) + " ";
    page += "tanítók";
    for (int i = 0; i < 40; ++i) page += " vég" + std::to_string(i);
    index.add_text({"article-2", false, 2, "T", {}}, page);
    const auto hits = index.find("tanitok");
    ASSERT_EQ(hits.size(), 1u);
    const std::string& e = hits[0].excerpt;
    EXPECT_LT(e.size(), 160u);
    // rfind from position 0 tests for a prefix: the ellipsis must be followed by the start of a
    // word, not its middle.
    EXPECT_EQ(e.rfind("… szó", 0), 0u) << e;
    EXPECT_EQ(e.substr(e.size() - 4), " …") << e;
    ASSERT_EQ(hits[0].marks.size(), 1u);
    EXPECT_EQ(e.substr(hits[0].marks[0].at, hits[0].marks[0].size), "tanítók");
}

// In the sample every text has the reader's pages, and a hit's page holds the word as the
// reader shows it there.
TEST(SearchIndex, TheSampleHitsLieOnTheReadersPages) {
    const search_index index = search_index::of_issue(sample_bytes());
    ASSERT_EQ(index.texts().size(), 17u);
    for (const search_text& t : index.texts()) {
        const menu_table& table = t.info ? info_table : article_table;
        const issue_text text(table, t.row);
        const auto* b = reinterpret_cast<const uint8_t*>(text.bytes.data());
        // The index's page split must agree with the reader's count over the raw bytes, or the
        // page numbers of hits would point at other pages.
        EXPECT_EQ(t.pages.size(), page_count(b, static_cast<uint16_t>(text.bytes.size())))
            << t.name;
    }
    // A stem ("fűzfavesszőtől" is found by its stem) and a word without its accents.
    struct {
        const char* query;
        const char* form; // a form that stands on each page found, in the code page
    } cases[] = {{"fűzfavessző", "f\x96zfavessz\x93"}, {"diakok", "di\xA0k"}};
    for (const auto& c : cases) {
        const auto hits = index.find(c.query);
        // Without a hit the loop below would check nothing and pass.
        ASSERT_FALSE(hits.empty()) << c.query;
        for (const search_hit& h : hits) {
            const search_text& t = index.texts()[h.text];
            const issue_text text(t.info ? info_table : article_table, t.row);
            // Pages count from 1, so the last one equals the size; this must hold before h.page -
            // 1 is used as an index.
            ASSERT_LE(h.page, static_cast<int32_t>(text.pages.size()));
            std::string page = text.pages[h.page - 1];
            // In the default locale tolower changes only A to Z, so accented code page bytes keep
            // their value. The cast is needed because tolower does not accept the negative numbers
            // a signed char gives above 0x7F.
            for (char& ch : page) ch = static_cast<char>(std::tolower(static_cast<uint8_t>(ch)));
            EXPECT_NE(page.find(c.form), std::string::npos)
                << c.query << " " << t.name << "/" << h.page;
        }
    }
    EXPECT_GT(index.find("fuzfavesszotol").size(), 0u);
}

// The site's index script holds the texts; built from them again, it answers as the index
// built from the content file does.
TEST(SearchSite, TheIndexScriptBuildsTheSameIndex) {
    const auto texts = read_texts(sample_bytes());
    std::ostringstream out;
    ASSERT_TRUE(write_search_index(texts, out));
    const std::string script = out.str();
    const std::string head = "var qrxSearchIndex = ";
    const size_t at = script.find(head);
    ASSERT_NE(at, std::string::npos);
    // The parser takes a bare JSON value, so the assignment in front and these two closing bytes
    // are cut off by offset.
    ASSERT_EQ(script.substr(script.size() - 2), ";\n");
    const auto json = nlohmann::json::parse(
        script.substr(at + head.size(), script.size() - 2 - at - head.size()));
    search_index loaded;
    for (const auto& t : json)
        loaded.add_text({t["name"], t["info"], t["row"], t["title"], {}},
                        t["text"].get<std::string>());
    const search_index built = search_index::of_texts(texts);
    ASSERT_EQ(loaded.texts().size(), built.texts().size());
    for (const char* query : {"diák", "fuzfavesszo", "Tavero 1996", "kő"}) {
        // Compares whole answers, so totals, names, order and marked excerpts must all agree.
        EXPECT_EQ(hits_json(loaded, loaded.find(query)), hits_json(built, built.find(query)))
            << query;
    }
    EXPECT_EQ(json[0]["name"], "info-2");
}

} // namespace
