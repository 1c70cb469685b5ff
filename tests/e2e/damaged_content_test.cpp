// The reader on damaged content files: a tour that opens every text, pages through it, shows the
// help page and saves it, then leaves. Each row says what the reader must show: the two
// missing-file lines, or the frame and every text as far as the file holds them. Every run ends;
// the test runner's timeout bounds it.
#include "platform/run_state.h"
#include "support/sample_issue.h"
#include "support/saved_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct text_row {
    const menu_table* table;
    int row;
};

// Main menu rows 2..11, then information rows 2..8: the order the tour saves them in.
std::vector<text_row> every_text() {
    std::vector<text_row> rows;
    for (int row = 2; row < 12; ++row) rows.push_back({&article_table, row});
    for (int row = 2; row < 9; ++row) rows.push_back({&info_table, row});
    return rows;
}

std::string tour() {
    const std::string walk = keys("Enter Right Right End Left Home F1 Enter s Esc");
    std::string script = "dump main.raw\n";
    for (int t = 0; t < 10; ++t) script += keys("Down") + walk;
    for (int i = 0; i < 10; ++i) script += keys("Up");
    script += keys("Enter");
    for (int t = 0; t < 7; ++t) script += (t > 0 ? keys("Down") : "") + walk;
    return script + keys("Esc Esc");
}

// A text as a file holds it: what lies beyond the file's end reads as zero bytes.
std::string text_in(const std::string& file, const text_row& t) {
    std::string text(t.table->length[t.row], '\0');
    size_t at = text_area_base + t.table->offset[t.row];
    if (at < file.size()) {
        size_t n = std::min(text.size(), file.size() - at);
        text.replace(0, n, file, at, n);
    }
    return text;
}

enum class frame_shown { as_in_the_sample, none, whatever_it_draws };

struct damage {
    const char* name;
    // Makes qrx#09.exe (or what stands under that name) in the current directory.
    std::function<void()> make;
    bool missing;      // the two missing-file lines, and nothing else
    frame_shown frame; // what the main menu shows of the frame and the menu picture
    // The file's bytes as far as the reader can see them.
    std::function<std::string()> bytes = [] { return std::string(); };
};

void write_issue(const std::string& bytes) {
    write_file("qrx#09.exe", bytes);
}

std::string cut(uint32_t size) {
    return sample_bytes().substr(0, size);
}

// The sample with every picture's header changed by f.
std::string with_headers(const std::function<void(std::string&, size_t)>& f) {
    std::string bytes = sample_bytes();
    for (int n = 0; n < picture_count; ++n) f(bytes, picture_area_base + picture_table.offset[n]);
    return bytes;
}

void set_word(std::string& b, size_t at, uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}
uint16_t word(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}

std::string random_bytes() {
    std::mt19937 random(958962);
    std::string bytes(content_file_size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// The bibliography text (information row 6) as 16931 picture references.
std::string picture_references() {
    std::string bytes = sample_bytes();
    std::string references;
    for (int i = 0; i < 16931; ++i)
        references += "\xF9"
                      "08";
    bytes.replace(text_area_base + info_table.offset[6], references.size(), references);
    return bytes;
}

// The bibliography text filled with page breaks: one page for each of its bytes.
std::string page_breaks() {
    std::string bytes = sample_bytes();
    bytes.replace(text_area_base + info_table.offset[6], info_table.length[6], info_table.length[6],
                  '\xEF');
    return bytes;
}

std::vector<damage> damages() {
    using f = frame_shown;
    auto file = [](std::function<std::string()> bytes, f frame, const char* name) {
        return damage{name, [bytes] { write_issue(bytes()); }, false, frame, bytes};
    };
    auto header = [&](const char* name, std::function<void(std::string&, size_t)> change) {
        return file([change] { return with_headers(change); }, f::whatever_it_draws, name);
    };
    std::vector<damage> rows = {
        {"missing", [] {}, true, f::none},
        {"folder", [] { fs::create_directory("qrx#09.exe"); }, true, f::none},
        {"fifo", [] { ASSERT_EQ(mkfifo("qrx#09.exe", 0600), 0); }, true, f::none},
        {"dangling_link", [] { fs::create_symlink("gone.exe", "qrx#09.exe"); }, true, f::none},
        file([] { return std::string(); }, f::none, "empty"),
    };
    for (uint32_t size : {0u, 34549u, 100000u, 258957u, 259000u, 500000u, 958961u})
        rows.push_back(file([size] { return cut(size); },
                            size >= 500000 ? f::as_in_the_sample : f::none,
                            size == 0        ? "cut_at_0"
                            : size == 34549  ? "cut_at_34549"
                            : size == 100000 ? "cut_at_100000"
                            : size == 258957 ? "cut_at_258957"
                            : size == 259000 ? "cut_at_259000"
                            : size == 500000 ? "cut_at_500000"
                                             : "cut_at_958961"));
    rows.push_back(file([] { return std::string(content_file_size, '\xFF'); }, f::whatever_it_draws,
                        "all_FF"));
    rows.push_back(file(random_bytes, f::whatever_it_draws, "random"));
    rows.push_back({"sparse_2GiB",
                    [] {
                        write_issue(sample_bytes());
                        fs::resize_file("qrx#09.exe", uint64_t{2} << 30);
                    },
                    false, f::as_in_the_sample, sample_bytes});
    rows.push_back(header("xmax_below_xmin", [](std::string& b, size_t h) {
        set_word(b, h + 4, static_cast<uint16_t>(word(b, h + 8) + 1));
    }));
    rows.push_back(header("ymax_below_ymin", [](std::string& b, size_t h) {
        set_word(b, h + 6, static_cast<uint16_t>(word(b, h + 10) + 1));
    }));
    rows.push_back(header("65535_by_65535", [](std::string& b, size_t h) {
        set_word(b, h + 4, 0), set_word(b, h + 6, 0), set_word(b, h + 8, 65534);
        set_word(b, h + 10, 65534), set_word(b, h + 66, 65535);
    }));
    rows.push_back(
        header("bytes_per_line_0", [](std::string& b, size_t h) { set_word(b, h + 66, 0); }));
    rows.push_back(header("bytes_per_line_65535",
                          [](std::string& b, size_t h) { set_word(b, h + 66, 65535); }));
    rows.push_back(header("1_bit", [](std::string& b, size_t h) { b[h + 3] = 1; }));
    rows.push_back(header("3_planes", [](std::string& b, size_t h) { b[h + 65] = 3; }));
    rows.push_back(file(picture_references, f::as_in_the_sample, "16931_picture_references"));
    rows.push_back(file(page_breaks, f::as_in_the_sample, "page_breaks"));
    return rows;
}

const std::vector<damage>& all_damages() {
    static const std::vector<damage> rows = damages();
    return rows;
}

// The main menu's dump on the sample issue itself.
const screen_dump& sample_main_menu() {
    static const screen_dump d = [] {
        sample_folder folder;
        EXPECT_EQ(folder.play("dump main.raw\n" + keys("Esc"), false), 0);
        return screen_dump("main.raw");
    }();
    return d;
}

class DamagedContent : public testing::TestWithParam<size_t> {};

TEST_P(DamagedContent, TheTourEndsAndShowsWhatTheFileHolds) {
    const damage& d = all_damages()[GetParam()];
    const std::string bytes = d.bytes();
    const screen_dump& reference = sample_main_menu();
    scoped_directory dir;
    d.make();
    reset_run_state();
    headless::set_mouse_installed(false);
    load(tour());
    testing::internal::CaptureStdout();
    int status = reader_main();
    std::string console = testing::internal::GetCapturedStdout();

    EXPECT_EQ(status, 0);
    EXPECT_FALSE(headless::in_graphics_mode());
    const std::string missing_lines =
        "Nem tudom a kepeket kiolvasni a filebol!!!\n"
        "     Vagy nincs meg a QRX#09.EXE, vagy nem ilyen neven van!\n";
    if (d.missing) {
        EXPECT_NE(console.find(missing_lines), std::string::npos) << console;
        EXPECT_EQ(console.find("Good bye!"), std::string::npos);
        EXPECT_FALSE(fs::exists("QRX#9_1.txt"));
        return;
    }
    EXPECT_EQ(console.find("Nem tudom"), std::string::npos);
    EXPECT_NE(console.find("Good bye!"), std::string::npos);
    EXPECT_TRUE(headless::script_used_up());

    screen_dump menu("main.raw");
    ASSERT_TRUE(menu.complete());
    EXPECT_TRUE(text_shown("Valtorin #09", 286, 10, 1, menu.frame()));
    if (d.frame == frame_shown::as_in_the_sample) {
        EXPECT_EQ(first_difference(menu, reference), "");
    } else if (d.frame == frame_shown::none) {
        // No frame: the button bar is black left and right of the page counter (as it is not in
        // the sample).
        ASSERT_GT(count_not_colour(0, 440, 280, screen_height - 1, 0, reference.frame()), 0);
        ASSERT_GT(
            count_not_colour(360, 440, screen_width - 1, screen_height - 1, 0, reference.frame()),
            0);
        EXPECT_EQ(count_not_colour(0, 440, 280, screen_height - 1, 0, menu.frame()), 0);
        EXPECT_EQ(count_not_colour(360, 440, screen_width - 1, screen_height - 1, 0, menu.frame()),
                  0);
    }
    // Every text was opened and saved as the file holds it.
    std::vector<text_row> texts = every_text();
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string name = "QRX#9_" + std::to_string(i + 1) + ".txt";
        ASSERT_TRUE(fs::exists(name)) << name;
        const std::string saved = read_file(name), expected = saved_form(text_in(bytes, texts[i]));
        EXPECT_TRUE(saved == expected)
            << name << ": " << saved.size() << " bytes saved, " << expected.size() << " expected";
    }
    EXPECT_FALSE(fs::exists("QRX#9_18.txt"));
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedContent, testing::Range<size_t>(0, all_damages().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return std::string(all_damages()[info.param].name);
                         });

} // namespace
