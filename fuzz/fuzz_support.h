// Shared by the fuzz targets: a work folder holding a copy of the sample issue, scripted runs on
// the headless machine, and a check that stops the run loudly when something is wrong.
#pragma once
#include "content/content_file.h"
#include "content/pcx_header.h"
#include "content/save_names.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "platform/screen_geometry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// A finding: libFuzzer keeps the input that made it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__,          \
                         __LINE__);                                                                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace fuzz {

// The sample issue's bytes, as the build wrote them.
inline const std::string& sample_issue() {
    static const std::string bytes = [] {
        std::string path = std::string(QRX09_SAMPLE_DIR) + "/qrx#09.exe";
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) {
            std::fprintf(stderr, "fuzz: cannot read %s\n", path.c_str());
            std::abort();
        }
        std::string data;
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) data.append(buffer, n);
        std::fclose(f);
        return data;
    }();
    return bytes;
}

// The sample issue with every picture at most a few rows high: their headers say so, their codes
// stay as they are. The targets other than the picture target ask about what lies around the
// pictures (texts, menus, a damaged file); the decoder still runs on every picture's first rows,
// and the picture target decodes whole ones.
constexpr uint16_t short_picture_rows = 16;
inline const std::string& issue_with_short_pictures() {
    static const std::string bytes = [] {
        std::string data = sample_issue();
        for (int16_t n = 0; n < picture_count; ++n) {
            const size_t at = picture_area_base + picture_table.offset[n];
            if (at + pcx_header_size > data.size()) continue;
            const pcx_header header = read_pcx_header(data.data() + at);
            if (header.height() <= short_picture_rows) continue;
            const uint16_t ymax = static_cast<uint16_t>(header.ymin + short_picture_rows - 1);
            data[at + pcx_field::ymax] = static_cast<char>(ymax & 0xFF);
            data[at + pcx_field::ymax + 1] = static_cast<char>(ymax >> 8);
        }
        return data;
    }();
    return bytes;
}

// A fresh folder of its own is the current directory for the whole fuzzing run, in memory where
// the system has a shared-memory file system (the files written for each input never reach a
// disk), and removed at the end of the run; with_issue puts a copy of the issue with short
// pictures into it.
inline void enter_work_folder(bool with_issue) {
    static std::string folder;
    if (!folder.empty()) return;
    std::error_code error;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    folder = (base / "qrx09-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    std::filesystem::current_path(folder);
    if (with_issue) {
        std::FILE* f = std::fopen("qrx#09.exe", "wb");
        const std::string& issue = issue_with_short_pictures();
        std::fwrite(issue.data(), 1, issue.size(), f);
        std::fclose(f);
    }
}

// The saved texts of the work folder.
inline std::vector<std::filesystem::path> saved_texts() {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (is_saved_text_name(entry.path().filename().c_str())) found.push_back(entry.path());
    return found;
}
inline void remove_saved_texts() {
    for (const auto& path : saved_texts()) std::filesystem::remove(path);
}

// Script lines from fuzzed bytes: one key or click a byte. Keys and places that leave the
// screen under test (Esc, F10, the Index and Quit buttons) are left out when stay is set.
inline std::string events_from(const uint8_t* data, size_t size, bool stay) {
    static const char* const keys[] = {"Up",   "Down", "Left",  "Right", "Home", "End",
                                       "PgUp", "PgDn", "Enter", "F1",    "s",    "S",
                                       "i",    "Del",  "x",     "Space", "Esc",  "F10"};
    const size_t key_count = sizeof keys / sizeof keys[0] - (stay ? 2 : 0);
    std::string script;
    for (size_t i = 0; i < size; ++i) {
        uint8_t b = data[i];
        if (b < 0xC0 || i + 2 >= size) {
            script += std::string("key ") + keys[b % key_count] + "\n";
            continue;
        }
        // A click: the low bit picks the button, the next two bytes the place.
        int x = data[i + 1] * screen_width / 256, y = data[i + 2] * screen_height / 256;
        i += 2;
        bool leaves = y >= 430 && ((x >= 135 && x <= 185) || (x >= 545 && x <= 595));
        if (stay && leaves) continue;
        script += "click " + std::to_string(x) + " " + std::to_string(y) +
                  ((b & 1) ? " right\n" : " left\n");
    }
    return script;
}

// Loads a script that must parse.
inline void load(const std::string& text) {
    std::vector<headless::script_line> lines;
    std::string error;
    if (!headless::parse_script(text, &lines, &error)) {
        std::fprintf(stderr, "fuzz: a generated script does not parse: %s\n", error.c_str());
        std::abort();
    }
    headless::load_script(std::move(lines));
}

// Runs f; an orderly end of the program or of the input, or the farewell asked for (F10, Quit),
// is a normal end.
template <class F> void run_to_end(F f) {
    try {
        f();
    } catch (const close_requested&) {
    } catch (const farewell_requested&) {
    } catch (const program_end&) {
    }
}

} // namespace fuzz
