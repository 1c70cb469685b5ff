// The sample issue's builder: source conversion, padding, placement of texts and pictures, and
// the frame picture's geometry.
#include "check/content_check.h"
#include "check/text_layout.h"
#include "content/content_file.h"
#include "content/menu_tables.h"
#include "platform/screen_geometry.h"
#include "sample/frame_picture.h"
#include "sample/issue_builder.h"
#include "sample/pcx_encoder.h"
#include "sample/sample_texts.h"
#include "sample/text_source.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::string convert(std::string_view source) {
    std::string bytes, error;
    EXPECT_TRUE(convert_text_source(source, &bytes, &error)) << error;
    return bytes;
}

struct build_result {
    bool ok;
    std::vector<uint8_t> file;
    std::vector<std::string> notes;
    std::string error;
};

build_result build_with(const std::map<std::string, std::string>& sources) {
    build_result r;
    r.ok = build_sample_issue(
        [&](std::string_view name) -> std::string_view {
            auto it = sources.find(std::string(name));
            return it == sources.end() ? std::string_view() : std::string_view(it->second);
        },
        &r.file, &r.notes, &r.error);
    return r;
}

std::string text_of(const std::vector<uint8_t>& file, const menu_table& table, int row) {
    const char* start = reinterpret_cast<const char*>(file.data()) + text_area_base;
    return std::string(start + table.offset[row], table.length[row]);
}

TEST(SampleBuilder, ConvertsLinesLettersAndMarkup) {
    EXPECT_EQ(convert("Beköszöntő\n"), "Bek\x94sz\x94nt\x93\r\n");
    EXPECT_EQ(convert("ŐŰ «x»\nlast"), "\xA7\x98 \xAEx\xAF\r\nlast\r\n");
    EXPECT_EQ(convert("a {h}kiemelt{/h} b\n{page}Második\n"),
              "a \xF4kiemelt\xF5 b\r\n\xEFM\xA0sodik\r\n");
    EXPECT_EQ(convert("  {pic 06}  ┌─┐\n\n"), "  \xF9"
                                              "06  \xDA\xC4\xBF\r\n\r\n");
}

TEST(SampleBuilder, RejectsWhatTheCodePageOrMarkupCannotHold) {
    const struct {
        const char* source;
        const char* reason;
    } cases[] = {
        {"ok\n\xE2\x80\x9Cquoted\xE2\x80\x9D\n", "line 2: character U+201C"},
        {"a\tb\n", "line 1: a tab"},
        {"x {page}y\n", "line 1: {page} stands only at the start"},
        {"{b}bold{/b}\n", "line 1: unknown markup {b}"},
        {"a}\n", "line 1: a '}' without '{'"},
        {"{pic 6}\n", "unknown markup {pic 6}"},
        {"∩ metszet\n", "which the reader takes as markup"},
        {"dos\r\n", "a carriage return"},
    };
    for (const auto& c : cases) {
        std::string bytes, error;
        EXPECT_FALSE(convert_text_source(c.source, &bytes, &error)) << c.source;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.source << " gave: " << error;
    }
}

TEST(SampleBuilder, PaddingFillsExactlyAndKeepsTheLayout) {
    // Short pads stay on one line; long ones end lines and, past 24 lines, pages.
    for (size_t count : {0, 1, 2, 75, 76, 77, 78, 79, 390, 5000}) {
        std::string text = convert("Egy sor.\nMásik sor.\n");
        size_t before = text.size();
        append_text_padding(&text, count, "");
        EXPECT_EQ(text.size(), before + count);
        text += 'x'; // the last byte, which the viewer never draws
        EXPECT_TRUE(check_text_layout(text).empty()) << count;
    }
    // The tail's cells are kept free on the last line: 76 cells in all.
    std::string text = convert("a\n");
    append_text_padding(&text, 76, "  ");
    EXPECT_TRUE(check_text_layout(text + "  ").empty());
}

TEST(SampleBuilder, PlacesTextsAtTheirRowsAndSharesOverlappingBytes) {
    std::map<std::string, std::string> sources;
    for (const sample_text& t : sample_texts)
        sources[t.file_name] = std::string("  Szöveg: ") + t.file_name + "\n";
    sources["info-6-bibliografia.txt"] = "Első lap\n{page}Második lap\n";
    build_result r = build_with(sources);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.file.size(), content_file_size);
    EXPECT_TRUE(r.notes.empty());
    EXPECT_TRUE(check_content_file({reinterpret_cast<const char*>(r.file.data()), r.file.size()},
                                   r.file.size())
                    .empty());

    for (const sample_text& t : sample_texts) {
        std::string own = convert(sources[t.file_name]);
        EXPECT_EQ(text_of(r.file, *t.table, t.row).substr(0, own.size()), own) << t.file_name;
    }
    // Info rows 4 and 5 share two bytes: the end of 4 is the start of 5.
    EXPECT_EQ(text_of(r.file, info_table, 4).substr(3736),
              text_of(r.file, info_table, 5).substr(0, 2));
    // The last article ends with the first two bytes of picture 0.
    std::string last = text_of(r.file, article_table, 11);
    EXPECT_EQ(last.substr(last.size() - 2), "\x0A\x05");
    EXPECT_EQ(r.file[picture_area_base], 0x0A);
    EXPECT_EQ(r.file[picture_area_base + 1], 0x05);
    // The program image says what the file is.
    EXPECT_EQ(std::string(r.file.begin(), r.file.begin() + 10), "qrx#09.exe");
}

TEST(SampleBuilder, MissingSourceBecomesAMarkedPlaceholder) {
    build_result r = build_with({});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.notes.size(), sample_text_count);
    std::string shown = text_of(r.file, info_table, 6); // 50793 bytes of placeholder and blanks
    EXPECT_NE(shown.find("PLACEHOLDER PAGE"), std::string::npos);
    EXPECT_NE(shown.find("info-6-bibliografia.txt"), std::string::npos);
    EXPECT_TRUE(check_text_layout(shown).empty());
}

TEST(SampleBuilder, SourceThatDoesNotFitItsRowIsAnError) {
    build_result r = build_with({{"info-2-bekoszonto.txt", std::string(1500, 'x') + "\n"}});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("info-2-bekoszonto.txt: converted to 1502 bytes"), std::string::npos)
        << r.error;
    r = build_with({{"info-3-eloszo.txt", "jó\n\xE2\x80\xA6\n"}});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("info-3-eloszo.txt: line 2"), std::string::npos) << r.error;
}

TEST(FramePicture, KeepsTheFrameGeometry) {
    pcx_image frame = draw_frame_picture();
    ASSERT_EQ(frame.pixels.size(), size_t{screen_pixels});
    auto at = [&](int x, int y) { return frame.pixels[y * screen_width + x]; };
    auto all = [&](int x1, int y1, int x2, int y2, uint8_t colour) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (at(x, y) != colour) return false;
        return true;
    };
    const int right = screen_width - 1, bottom = screen_height - 1;
    EXPECT_TRUE(all(202, 9, 465, 24, 0)); // title box between the figures' columns
    EXPECT_TRUE(all(200, 9, 465, 11, 0));
    EXPECT_NE(at(199, 15), 0); // the figures overlap its outermost columns
    EXPECT_NE(at(466, 15), 0);
    EXPECT_TRUE(all(0, 31, 1, 443, 3)); // outer sides
    EXPECT_TRUE(all(637, 31, right, 443, 3));
    EXPECT_TRUE(all(2, 31, 4, 443, 0)); // gap
    EXPECT_TRUE(all(634, 31, 636, 443, 0));
    EXPECT_TRUE(all(2, 31, 636, 33, 0));
    EXPECT_TRUE(all(2, 441, 636, 443, 0));
    EXPECT_TRUE(all(5, 34, 6, 440, 3)); // inner border line
    EXPECT_TRUE(all(632, 34, 633, 440, 3));
    EXPECT_TRUE(all(5, 34, 633, 35, 3));
    EXPECT_TRUE(all(5, 439, 633, 440, 3));
    EXPECT_TRUE(all(7, 36, 631, 438, 0));          // interior
    EXPECT_TRUE(all(298, 453, 340, 468, 0));       // page-number box
    EXPECT_TRUE(all(0, bottom, right, bottom, 3)); // bottom bar under the captions

    const struct {
        int x1, y1, x2, y2;
    } buttons[] = {{12, 447, 31, 466},
                   {80, 447, 99, 466},
                   {151, 446, 171, 467},
                   {462, 447, 482, 467},
                   {560, 445, 580, 466}};
    for (const auto& b : buttons) {
        EXPECT_TRUE(all(b.x1, b.y1, b.x2, b.y1, 0) && all(b.x1, b.y2, b.x2, b.y2, 0) &&
                    all(b.x1, b.y1, b.x1, b.y2, 0) && all(b.x2, b.y1, b.x2, b.y2, 0))
            << "outline of the button at x " << b.x1;
        EXPECT_TRUE(all(b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y1 + 1, 2) &&
                    all(b.x1 + 1, b.y1 + 1, b.x1 + 1, b.y2 - 1, 2))
            << "bevel of the button at x " << b.x1;
        EXPECT_EQ(at(b.x2 - 1, b.y2 - 1), 1) << "face of the button at x " << b.x1;
        int caption = 0;
        for (int y = 469; y <= 478; ++y)
            for (int x = b.x1 - 6; x <= b.x2 + 6; ++x) caption += at(x, y) == 0;
        EXPECT_GT(caption, 10) << "caption of the button at x " << b.x1;
    }
    int help = 0;
    for (int y = 0; y <= 30; ++y)
        for (int x = 193; x <= 196; ++x) help += at(x, y) == 2;
    EXPECT_GT(help, 4);

    int accent = 0;
    for (uint8_t p : frame.pixels) {
        EXPECT_TRUE(p <= 3 || p == 9);
        accent += p == 9;
    }
    EXPECT_EQ(accent, 5);
    std::vector<uint8_t> file;
    std::string error;
    EXPECT_TRUE(encode_pcx_exact(frame, 19260, 0, &file, &error)) << error;
}

} // namespace
