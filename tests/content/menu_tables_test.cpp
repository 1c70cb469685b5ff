/*
 * Compares the two built-in menu tables, row by row, with the titles, offsets and lengths written
 * out here. Titles are stored in the code page with marker bytes among them, so shown first turns
 * them into readable UTF-8, and expect_table then checks a whole table against its list. A failure
 * names the row it happened in.
 */
#include "content/markup_bytes.h"
#include "content/content_file.h"
#include "content/menu_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct row {
    const char* title; // UTF-8, the two marker bytes written as <EE> and <EF>
    uint32_t offset, length;
};

// Converts byte by byte up to the terminating zero, so that 0xEE and 0xEF can be caught and
// spelled out before the code page conversion sees them.
std::string shown(const char* bytes) {
    std::string s;
    for (const char* p = bytes; *p; ++p) {
        uint8_t b = static_cast<uint8_t>(*p);
        if (b == 0xEE)
            s += "<EE>";
        else if (b == 0xEF)
            s += "<EF>";
        else
            s += code_page_to_utf8(std::string(1, *p));
    }
    return s;
}

void expect_table(const menu_table& table, const std::vector<row>& rows) {
    // Stops here on a wrong row count, since the loop would otherwise index the table by the
    // expected rows.
    ASSERT_EQ(table.rows, static_cast<int16_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(shown(table.title[i]), rows[i].title) << "row " << i;
        EXPECT_EQ(table.offset[i], rows[i].offset) << "row " << i;
        EXPECT_EQ(table.length[i], rows[i].length) << "row " << i;
        EXPECT_LT(table.length[i], 58000u) << "row " << i;
    }
}

TEST(MenuTables, ArticleTableRowsAreTheIssueContents) {
    // Neighbouring texts need not meet exactly: 69271 + 16408 is 85679, one past the next offset,
    // while 85678 + 19433 is 105111, one short of it.
    expect_table(article_table, {
                                    {"TAVERO INFORMÁCIÓK", 0, 0},
                                    {"<EE>", 0, 0},
                                    {"Bevezetés", 69271, 16408},
                                    {"Fűzfavessző, nevelési módszer", 85678, 19433},
                                    {"\"Tudósok\" és tanítások", 105112, 25886},
                                    {"Tanítók és diákok", 130998, 23258},
                                    {"Tudósok a katedrán", 154255, 33356},
                                    {"Sárospataki anekdoták", 187612, 11461},
                                    {"A huszadik század", 199072, 13124},
                                    {"Zárószó", 212196, 3524},
                                    {"Felhasznált irodalom", 215720, 1582},
                                    {"Jegyzetek<EF>", 217302, 7108},
                                });
    // The last text reaches two bytes into the picture area.
    EXPECT_EQ(text_area_base + article_table.offset[11] + article_table.length[11],
              picture_area_base + 2);
}

TEST(MenuTables, InfoTableRowsAreThePublishersTexts) {
    // Offset 0 does not mark a row without text: the third row starts there too, and only its
    // length of 1446 sets it apart from the two above.
    expect_table(info_table, {
                                 {"<EE>TAVERO INFORMÁCIÓK", 0, 0},
                                 {"<EE>", 0, 0},
                                 {"Beköszöntő", 0, 1446},
                                 {"Előszó számunkhoz", 1446, 3675},
                                 {"Felhívás az Olvasókhoz!", 5121, 3738},
                                 {"Kiadott anyagaink", 8857, 1872},
                                 {"TAVERO Bibliográfia", 10731, 50793},
                                 {"Regisztráltassa magát!", 61522, 4796},
                                 {"TAVERO tabló<EF>", 66317, 2953},
                             });
    // Looks at the raw bytes, which the converted comparison does not show: ö is stored as 0x94
    // and ő as 0x93.
    EXPECT_EQ(std::string(info_table.title[2]), "Bek\x94sz\x94nt\x93");
}

} // namespace
