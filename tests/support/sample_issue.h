// The sample issue for end-to-end runs: a copy in a temporary current directory, the reader run
// in-process on a script, and what the texts of the issue hold.
#pragma once
#include "content/content_file.h"
#include "content/menu_tables.h"
#include "driver/reader.h"
#include "platform/run_state.h"
#include "support/files.h"
#include "support/saved_form.h"
#include "support/screen_checks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

inline std::string sample_path() {
    return std::string(QRX09_SAMPLE_DIR) + "/qrx#09.exe";
}

inline const std::string& sample_bytes() {
    static const std::string bytes = read_file(sample_path());
    return bytes;
}

// One text of the issue as its table row gives it, split into its pages.
struct issue_text {
    std::string bytes;
    std::vector<std::string> pages; // the bytes each page draws (the last byte left out)
    std::string saved;              // what saving it writes

    issue_text(const menu_table& table, int row) {
        bytes = sample_bytes().substr(text_area_base + table.offset[row], table.length[row]);
        std::string drawn = bytes.substr(0, bytes.empty() ? 0 : bytes.size() - 1);
        size_t start = 0;
        for (size_t at; (at = bytes.find('\xEF', start)) != std::string::npos; start = at + 1)
            pages.push_back(drawn.substr(start, at - start));
        pages.push_back(start < drawn.size() ? drawn.substr(start) : "");
        saved = saved_form(bytes);
    }
};

// A picture reference on a page and where the pen stands at it.
struct picture_on_page {
    int number, x, y;
};

// Follows the pen over a page by the markup rules to find its picture references.
inline std::vector<picture_on_page> pictures_of(const std::string& page) {
    std::vector<picture_on_page> found;
    int x = 15, y = 40;
    for (size_t i = 0; i < page.size(); ++i) {
        unsigned char c = page[i];
        if (c == '\n')
            x = 15, y += 16;
        else if (c == '\t')
            x += 24;
        else if (c == '\r' || c == 0x1A || c == 0xF4 || c == 0xF5)
            continue;
        else if (c == 0xF9 && i + 2 < page.size() && std::isdigit((unsigned char)page[i + 1]) &&
                 std::isdigit((unsigned char)page[i + 2])) {
            int number = (page[i + 1] - '0') * 10 + page[i + 2] - '0';
            if (number <= 10) found.push_back({number, x, y});
            i += 2;
        } else
            x += 8;
    }
    return found;
}

// A raw dump: the screen's indices, then its palette bytes.
struct screen_dump {
    std::string bytes;
    explicit screen_dump(const std::string& path) : bytes(read_file(path)) {}
    bool complete() const { return bytes.size() == headless::raw_size; }
    const uint8_t* frame() const { return reinterpret_cast<const uint8_t*>(bytes.data()); }
    const uint8_t* palette() const { return frame() + screen_pixels; }
    uint8_t at(int x, int y) const { return pixel_of(frame(), x, y); }
};

// Where two dumps differ first, and in how many pixels and palette bytes (unless only the
// screens are compared); "" when they are the same.
inline std::string first_difference(const screen_dump& a, const screen_dump& b,
                                    bool with_palette = true) {
    if (!a.complete() || !b.complete()) return "a dump is missing";
    int pixels = 0, colours = 0, first = -1;
    for (int i = 0; i < screen_pixels; ++i)
        if (a.frame()[i] != b.frame()[i] && pixels++ == 0) first = i;
    for (int i = 0; i < palette_bytes && with_palette; ++i)
        colours += a.palette()[i] != b.palette()[i];
    if (pixels == 0 && colours == 0) return "";
    return std::to_string(pixels) + " pixels differ, the first at (" +
           std::to_string(first % screen_width) + "," + std::to_string(first / screen_width) +
           "); " + std::to_string(colours) + " palette bytes differ";
}

// The sample issue copied into a fresh current directory, where the reader runs.
struct sample_folder {
    scoped_directory dir;
    std::string console; // what the reader wrote to standard output

    sample_folder() { std::filesystem::copy_file(sample_path(), dir.path() / "qrx#09.exe"); }

    int play(const std::string& script, bool mouse = true) {
        reset_run_state();
        headless::set_mouse_installed(mouse);
        load(script);
        testing::internal::CaptureStdout();
        int status = reader_main();
        console = testing::internal::GetCapturedStdout();
        return status;
    }
};

// The page counter of a dump shows page "/" total, with nothing left of the page number inside
// the page-number box.
inline bool counter_shows(const screen_dump& d, int page, int total) {
    std::string p = std::to_string(page), t = std::to_string(total);
    return text_shown(p, 316 - 8 * static_cast<int>(p.size()), 454, 3, d.frame()) &&
           text_shown(t, 324, 454, 3, d.frame()) && slash_shown(d.frame()) &&
           count_colour(298, 454, 315 - 8 * static_cast<int>(p.size()), 467, 3, d.frame()) == 0;
}
