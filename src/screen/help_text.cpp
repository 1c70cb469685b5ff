// The key help as the help page shows it: 21 lines of 75 cells, each ended by a line feed,
// then a zero byte and a space. Labels are wrapped in highlight on/off.
#include "content/markup_bytes.h"
#include "screen/help_page.h"

#include <array>
#include <string_view>

namespace {

constexpr int line_count = 21;
constexpr int line_cells = 75;

// One run of text on a line: the column it starts at and whether it is a highlighted label.
struct help_piece {
    int column;
    bool label;
    std::u8string_view text;
};

struct help_line {
    int line;
    help_piece pieces[2];
};

constexpr help_line help_lines[] = {
    {1, {{29, true, u8"Az újság kezelése:"}}},
    {3, {{0, true, u8"Menüben:"}}},
    {4, {{3, true, u8"->:"}, {22, false, u8"ugrás a két hasáb között, és lapozás jobbra"}}},
    {5, {{3, true, u8"<-:"}, {22, false, u8"ugrás a két hasáb között, és lapozás balra"}}},
    {6, {{3, true, u8"NYÍL FEL:"}, {22, false, u8"A kijelölés eggyel följebb"}}},
    {7, {{3, true, u8"NYÍL LE:"}, {22, false, u8"A kijelölés eggyel lejjebb"}}},
    {8, {{3, true, u8"Page up/Page down:"}, {22, false, u8"Lapozás a menüben"}}},
    {9, {{3, true, u8"Home/End:"}, {22, false, u8"Ugrás a menü elejére/végére"}}},
    {10,
     {{3, true, u8"ESC:"}, {22, false, u8"Kilépés a menüből (a főmenüben pedig a programból)"}}},
    {11, {{3, true, u8"ENTER:"}, {22, false, u8"Az aktuális menüpont kiválasztása"}}},
    {13, {{0, true, u8"Cikkben:"}}},
    {14, {{3, true, u8"->, NYÍL UP:"}, {18, false, u8"Cikkben: lapozás jobbra"}}},
    {15, {{3, true, u8"<-, NYÍL DOWN:"}, {18, false, u8"Cikkben: lapozás balra"}}},
    {16, {{3, true, u8"Home/End:"}, {18, false, u8"Ugrás a cikk elejére/végére ugrás"}}},
    {17, {{3, true, u8"ESC:"}, {18, false, u8"Kilépés a cikkből"}}},
};

// The code page bytes of the characters the help text uses: ASCII and the Hungarian letters.
constexpr uint8_t to_code_page(char32_t c) {
    constexpr std::pair<char32_t, uint8_t> letters[] = {
        {U'á', 0xA0}, {U'é', 0x82}, {U'í', 0xA1}, {U'ó', 0xA2}, {U'ö', 0x94},
        {U'ő', 0x93}, {U'ú', 0xA3}, {U'ü', 0x81}, {U'ű', 0x96}, {U'Í', 0x8D},
    };
    if (c >= 0x20 && c < 0x7F) return static_cast<uint8_t>(c);
    for (auto [character, byte] : letters)
        if (character == c) return byte;
    throw "a character of the help text has no byte in the table";
}

struct help_builder {
    std::array<uint8_t, help_text_size> bytes{};
    int size = 0;

    constexpr void put(uint8_t b) {
        if (size == help_text_size) throw "the help text is longer than its size";
        bytes[size++] = b;
    }

    // Appends a UTF-8 run in the code page and returns the number of cells it takes.
    constexpr int put_utf8(std::u8string_view text) {
        int cells = 0;
        for (size_t i = 0; i < text.size(); ++cells) {
            char32_t c = 0;
            if (!decode_utf8(text, &i, &c)) throw "the help text is not well-formed UTF-8";
            put(to_code_page(c));
        }
        return cells;
    }
};

constexpr help_builder build_help_text() {
    help_builder out;
    const help_line* next = help_lines;
    for (int line = 0; line < line_count; ++line) {
        int column = 0;
        if (next != std::end(help_lines) && next->line == line) {
            for (const help_piece& piece : next->pieces) {
                if (piece.text.empty()) continue;
                if (piece.column < column) throw "help pieces overlap";
                for (; column < piece.column; ++column) out.put(' ');
                if (piece.label) out.put(byte_highlight_on);
                column += out.put_utf8(piece.text);
                if (piece.label) out.put(byte_highlight_off);
            }
            ++next;
        }
        if (column > line_cells) throw "a help line is wider than 75 cells";
        for (; column < line_cells; ++column) out.put(' ');
        out.put(byte_line_feed);
    }
    out.put(0);
    out.put(' ');
    return out;
}

constexpr help_builder built = build_help_text();
static_assert(built.size == help_text_size, "the help text must fill its 1628 bytes exactly");

} // namespace

const std::array<uint8_t, help_text_size> help_text = built.bytes;
