/*
 * Writes texts and query hits as JSON by appending to one string, with every string value passing
 * through append_json_string. hits_json takes the total from the index's last find, so it must be
 * given the hits of that find before another one runs.
 */
#include "search_json.h"

namespace {

// Writes members without braces; the caller opens the object and goes on with a comma.
void append_place(std::string* out, const search_text& t) {
    *out += "\"name\":";
    append_json_string(out, t.name);
    *out += ",\"info\":";
    *out += t.info ? "true" : "false";
    *out += ",\"row\":" + std::to_string(t.row) + ",\"title\":";
    append_json_string(out, t.title);
}

} // namespace

void append_json_string(std::string* out, std::string_view utf8) {
    static const char hex[] = "0123456789abcdef";
    out->push_back('"');
    for (char c : utf8) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and be taken for a control
        // character below.
        const auto b = static_cast<uint8_t>(c);
        if (c == '"' || c == '\\') {
            out->push_back('\\');
            out->push_back(c);
        } else if (c == '\n') {
            *out += "\\n";
        } else if (c == '\f') {
            *out += "\\f";
        } else if (b < 0x20) {
            *out += "\\u00";
            out->push_back(hex[b >> 4]);
            out->push_back(hex[b & 15]);
        } else {
            out->push_back(c);
        }
    }
    out->push_back('"');
}

std::string text_json(const search_text& text, std::string_view utf8) {
    std::string out = "{";
    append_place(&out, text);
    out += ",\"text\":";
    append_json_string(&out, utf8);
    out += "}";
    return out;
}

std::string hits_json(const search_index& index, const std::vector<search_hit>& hits) {
    std::string out = "{\"total\":" + std::to_string(index.last_total()) + ",\"hits\":[";
    for (size_t h = 0; h < hits.size(); ++h) {
        const search_hit& hit = hits[h];
        const search_text& t = index.texts()[hit.text];
        out += h ? ",{" : "{";
        append_place(&out, t);
        out += ",\"page\":" + std::to_string(hit.page) +
               ",\"pages\":" + std::to_string(t.pages.size()) + ",\"parts\":[";
        // Plain and marked parts alternate, so a marked one always has an odd index: "a ko b"
        // marked at 2 for 2 bytes gives "a ", "ko", " b". Empty plain parts are written too, to
        // keep that order. Marks must ascend without overlapping, or the length m.at - at would
        // wrap.
        size_t at = 0;
        for (const search_mark& m : hit.marks) {
            append_json_string(&out, std::string_view(hit.excerpt).substr(at, m.at - at));
            out += ",";
            append_json_string(&out, std::string_view(hit.excerpt).substr(m.at, m.size));
            out += ",";
            at = m.at + m.size;
        }
        append_json_string(&out, std::string_view(hit.excerpt).substr(at));
        out += "]}";
    }
    out += "]}";
    return out;
}
