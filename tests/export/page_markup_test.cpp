// The markup of a page: each line its own element, highlights as <strong>, drawings named
// "rajz" and hidden behind it, drawing lines in their own block, and the words read aloud.
#include "export/page_markup.h"

#include <gtest/gtest.h>

namespace {

picture_ref no_picture(const void*, int, int) {
    return {};
}

picture_ref a_picture(const void*, int number, int page) {
    return {"pictures/0" + std::to_string(number) + ".png", 16, 32,
            "picture " + std::to_string(number) + " on page " + std::to_string(page)};
}

std::string section(std::string_view bytes, picture_layout layout = picture_layout::between,
                    picture_lookup lookup = no_picture) {
    return page_section(lay_out_text(bytes)[0], 1, layout, lookup, nullptr, "");
}

TEST(page_markup, lines_highlights_and_drawings) {
    struct {
        std::string_view bytes;
        std::string_view markup;
    } cases[] = {
        {"one\ntwo\nx", "<pre class=\"lines\"><span id=\"l1-1\">one</span>\n"
                        "<span id=\"l1-2\">two</span></pre>"},
        {"a \xF4"
         "b<\xF5 c\nx",
         "<span id=\"l1-1\">a <strong>b&lt;</strong> c</span>"},
        // A run of drawing with blanks inside is one picture; the words beside it stay words.
        {"\xBA"
         " Z \xCD \xCD"
         "\nx",
         "<span id=\"l1-1\"><span role=\"img\" aria-label=\"rajz\">\xE2\x95\x91</span> Z "
         "<span role=\"img\" aria-label=\"rajz\">\xE2\x95\x90 \xE2\x95\x90</span></span>"},
        // Drawing lines together in one unwrapped block, named once; no line of it is read.
        {"\xC9\xCD\n \xC8\xCD\nok\nx",
         "<pre class=\"drawing\" role=\"img\" aria-label=\"rajz\" tabindex=\"0\">"
         "\xE2\x95\x94\xE2\x95\x90\n \xE2\x95\x9A\xE2\x95\x90</pre>\n"
         "<pre class=\"lines\"><span id=\"l1-3\">ok</span></pre>"},
    };
    for (const auto& c : cases)
        EXPECT_NE(section(c.bytes).find(c.markup), std::string::npos) << c.markup << "\n in \n"
                                                                      << section(c.bytes);
}

TEST(page_markup, pictures_stand_between_the_lines_or_over_their_cells) {
    const std::string_view bytes = "one\n  \xF9"
                                   "04two\nthree\nx";
    std::string book = section(bytes, picture_layout::between, a_picture);
    EXPECT_NE(book.find("<span id=\"l1-1\">one</span></pre>\n<p class=\"picture\"><img "
                        "src=\"pictures/04.png\" alt=\"picture 4 on page 1\""),
              std::string::npos)
        << book;
    EXPECT_NE(book.find("epub:type=\"pagebreak\" role=\"doc-pagebreak\" id=\"print-1\""),
              std::string::npos);
    std::string site = section(bytes, picture_layout::in_place, a_picture);
    EXPECT_NE(site.find("</pre>\n<img src=\"pictures/04.png\" alt=\"picture 4 on page 1\" "
                        "width=\"16\" height=\"32\" class=\"placed\" "
                        "style=\"--x:2ch;--y:1.2em;--w:2ch;--h:2.4em\" />\n<pre class=\"lines\">"
                        "<span id=\"l1-2\">  two</span>"),
              std::string::npos)
        << site;
    EXPECT_EQ(site.find("epub:type"), std::string::npos);
}

TEST(page_markup, words_leave_drawings_out) {
    std::vector<text_page> pages = lay_out_text("\xBA  K\xA2t  \xF4sz\xF5\x99 \xBA\n\xCD\xCD\nx");
    EXPECT_EQ(line_words(pages[0].lines[0]), "K\xC3\xB3t sz\xC3\x96");
    EXPECT_TRUE(line_has_words(pages[0].lines[0]));
    EXPECT_FALSE(line_has_words(pages[0].lines[1]));
}

} // namespace
