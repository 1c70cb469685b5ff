// Writes the fuzz targets' seed corpora from the sample issue: fuzz_seeds SAMPLE OUT_DIR makes
// OUT_DIR/<target>/ with inputs laid out as each target reads them.
#include "content/content_file.h"
#include "content/menu_tables.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path out_dir;
int written = 0;

void seed(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(out_dir / target);
    std::ofstream(out_dir / target / name, std::ios::binary) << bytes;
    ++written;
}

std::string le(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
    return out;
}

std::string text_of(const std::string& issue, const menu_table& table, int row) {
    return issue.substr(text_area_base + table.offset[row], table.length[row]);
}

std::string titles_of(const menu_table& table) {
    std::string out;
    for (int row = 0; row < table.rows; ++row) out += std::string(table.title[row]) + '\0';
    out.pop_back();
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds SAMPLE_ISSUE OUT_DIR\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string issue(std::istreambuf_iterator<char>(in), {});
    if (issue.size() != content_file_size) {
        std::fprintf(stderr, "fuzz_seeds: %s is not the sample issue\n", argv[1]);
        return 1;
    }
    out_dir = argv[2];

    // picture: position, size, left, top, flags (palette, remap, centre), threshold; the file.
    for (int n = 0; n < picture_count; ++n) {
        std::string pcx =
            issue.substr(picture_area_base + picture_table.offset[n], picture_table.size[n]);
        std::string name = "picture" + std::to_string(n);
        seed("picture", name,
             le(0, 4) + le(pcx.size(), 4) + le(0, 2) + le(0, 2) + '\x01' + '\x00' + pcx);
        seed("picture", name + "-remap",
             le(0, 4) + le(pcx.size(), 4) + le(15, 2) + le(40, 2) + '\x03' + '\x06' + pcx);
        seed("picture", name + "-centred-short",
             le(0, 4) + le(pcx.size(), 4) + le(0, 2) + le(0, 2) + '\x05' + '\x04' +
                 pcx.substr(0, pcx.size() / 3));
    }

    // viewer and pages: every text of both menus (for the viewer with no events and with a few),
    // and for pages the reader's 50 pages and one more.
    for (const menu_table* table : {&article_table, &info_table})
        for (int row = 0; row < table->rows; ++row) {
            if (table->length[row] == 0) continue;
            std::string text = text_of(issue, *table, row);
            std::string name = (table == &info_table ? "info" : "main") + std::to_string(row);
            seed("viewer", name, '\x00' + text);
            seed("viewer", name + "-keys", std::string("\x04\x03\x0B\x09\x0A", 5) + text);
            seed("pages", name, text);
        }
    seed("pages", "fifty", std::string(49, '\xEF'));
    seed("pages", "fifty-one",
         "\xF4" + std::string(50, '\xEF') +
             "\xF9"
             "0");

    // menu: both tables, with a few keys.
    seed("menu", "main", std::string("\x00\x0B", 2) + titles_of(article_table));
    seed("menu", "info", std::string("\x03\x01\x01\x00\x28", 5) + titles_of(info_table));

    // script: every command.
    seed("script", "all",
         "# a comment\n\nkey s\nkey F1\nkey Enter\nmove 10 20\nclick 568 454\n"
         "click 5 6 right\ndown left\nup left\nshot a.png\ndump b.raw\r\n");

    // check: the whole issue, and cut at the start of the texts and of the pictures.
    seed("check", "issue", issue);
    seed("check", "no-pictures", issue.substr(0, picture_area_base));
    seed("check", "program-only", issue.substr(0, text_area_base));

    // reader: a text choice, a cut (top bit set) and patches [length][position 3 bytes][bytes].
    for (int choice = 0; choice < 12 * 9; choice += 5)
        seed("reader", "tour" + std::to_string(choice), std::string(1, char(choice)) + le(0, 4));
    for (uint32_t cut : {0u, text_area_base, 100000u, picture_area_base, 259000u, 500000u})
        seed("reader", "cut" + std::to_string(cut),
             std::string(1, char(3)) + le(cut | 0x80000000u, 4));
    for (int n = 0; n < picture_count; ++n) {
        // xmax below xmin, and a bytes-per-line of 0.
        uint32_t header = picture_area_base + picture_table.offset[n];
        seed("reader", "header" + std::to_string(n),
             std::string(1, char(n)) + le(0, 4) + '\x02' + le(header + 8, 3) + le(0, 2) + '\x02' +
                 le(header + 66, 3) + le(0, 2));
    }
    std::string references;
    for (int i = 0; i < 60; ++i)
        references += "\xF9"
                      "08";
    seed("reader", "references",
         std::string(1, char(2)) + le(0, 4) + char(references.size()) +
             le(text_area_base + article_table.offset[2], 3) + references);
    std::printf("fuzz_seeds: %d seeds in %s\n", written, argv[2]);
    return 0;
}
