// The words file: every utterance, in order, as one JSON object a line. The utterances are
// UTF-8 by their making, so a string needs only its quotes, backslashes and control bytes
// escaped.
#include "platform/headless/headless.h"
#include "platform/words.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace headless {
namespace {

struct words_file {
    std::FILE* file = nullptr;
    std::string path;
    bool failed = false;
    std::string line; // kept between utterances, so its room is reused
};
words_file out;

// Whether any of eight bytes is a control byte, a quote or a backslash.
bool any_to_escape(uint64_t eight) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    auto has_zero = [](uint64_t v) { return (v - ones) & ~v & highs; };
    return ((eight - 0x20 * ones) & ~eight & highs) || has_zero(eight ^ ('"' * ones)) ||
           has_zero(eight ^ ('\\' * ones));
}

void append_string(std::string& to, std::string_view text) {
    to.push_back('"');
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Long stretches need no escapes: eight bytes at a time past them.
        uint64_t eight;
        while (i + 8 <= text.size() &&
               (std::memcpy(&eight, text.data() + i, 8), !any_to_escape(eight)))
            i += 8;
        if (i >= text.size()) break;
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        to.append(text, run, i - run);
        run = i + 1;
        switch (c) {
        case '"':
            to += "\\\"";
            break;
        case '\\':
            to += "\\\\";
            break;
        case '\n':
            to += "\\n";
            break;
        default: {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            to += escaped;
        }
        }
    }
    to.append(text, run);
    to.push_back('"');
}

void append_field(std::string& to, const char* name, std::string_view value) {
    to.append(",\"").append(name).append("\":");
    append_string(to, value);
}

void append_field(std::string& to, const char* name, int32_t value) {
    to.append(",\"").append(name).append("\":").append(std::to_string(value));
}

void write_utterance(const utterance& said) {
    std::string& line = out.line;
    line.assign("{\"kind\":\"").append(utterance_kind_name(said.kind)).append("\"");
    append_field(line, "text", said.text);
    if (said.kind == utterance_kind::menu) {
        append_field(line, "menu", said.menu);
        append_field(line, "row", said.row);
        append_field(line, "rows", said.rows);
        append_field(line, "title", said.title);
    } else if (said.kind == utterance_kind::page) {
        append_field(line, "title", said.title);
        append_field(line, "page", said.page);
        append_field(line, "pages", said.pages);
    }
    line.append("}\n");
    if (std::fwrite(line.data(), 1, line.size(), out.file) != line.size()) out.failed = true;
}

} // namespace

bool open_words_file(const std::string& path, std::string* error) {
    close_words_file(nullptr);
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    // Written in large pieces: a tour says some hundred kilobytes.
    std::setvbuf(out.file, nullptr, _IOFBF, 1 << 16);
    out.path = path;
    out.failed = false;
    set_words_sink(write_utterance);
    return true;
}

bool close_words_file(std::string* error) {
    if (!out.file) return true;
    set_words_sink(nullptr);
    bool ok = !out.failed && std::fflush(out.file) == 0;
    if (std::fclose(out.file) != 0) ok = false;
    out.file = nullptr;
    if (!ok && error) *error = "cannot write " + out.path;
    return ok;
}

} // namespace headless
