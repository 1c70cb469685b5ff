// The words file: every utterance, in order, as one JSON object a line. The utterances are
// UTF-8 by their making, so a string needs only its quotes, backslashes and control bytes
// escaped.
#include "platform/headless/headless.h"
#include "platform/words.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace headless {
namespace {

// Bytes appended in room made ahead, which is never filled first.
class byte_buffer {
  public:
    // Room for `count` more bytes, returned; `commit` then says where the bytes written end.
    char* room(size_t count) {
        if (count > size_ - used_) grow(used_ + count);
        return data_.get() + used_;
    }
    void commit(const char* end) { used_ = static_cast<size_t>(end - data_.get()); }
    byte_buffer& append(std::string_view bytes) {
        std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
        used_ += bytes.size();
        return *this;
    }
    const char* data() const { return data_.get(); }
    size_t size() const { return used_; }
    void clear() { used_ = 0; }

  private:
    void grow(size_t needed) {
        size_t size = std::max(needed, 2 * size_);
        auto bigger = std::make_unique_for_overwrite<char[]>(size);
        if (used_ > 0) std::memcpy(bigger.get(), data_.get(), used_);
        data_ = std::move(bigger);
        size_ = size;
    }
    std::unique_ptr<char[]> data_;
    size_t used_ = 0, size_ = 0;
};

struct words_file {
    std::FILE* file = nullptr;
    std::string path;
    bool failed = false;
    // Lines not yet written: the one buffer between the utterances and the file, handed over
    // in large pieces (a tour says some hundred kilobytes).
    byte_buffer pending;
};
words_file out;
// Written once this much waits; the room made for it stays below what malloc maps on its own.
constexpr size_t piece = size_t{1} << 15;

void write_pending() {
    if (out.pending.size() == 0) return;
    if (std::fwrite(out.pending.data(), 1, out.pending.size(), out.file) != out.pending.size())
        out.failed = true;
    out.pending.clear();
}

// The eight bytes that are a control byte, a quote or a backslash, each as its high bit; the
// lowest of them is exact (a borrow may mark a byte above it that needs no escape).
uint64_t to_escape(uint64_t eight) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    auto zeros = [](uint64_t v) { return (v - ones) & ~v & highs; };
    return ((eight - 0x20 * ones) & ~eight & highs) | zeros(eight ^ ('"' * ones)) |
           zeros(eight ^ ('\\' * ones));
}

void append_string(byte_buffer& to, std::string_view text) {
    // Written in place, into room for the longest escaped form (\u00XX for every byte).
    char* out = to.room(2 + 6 * text.size());
    *out++ = '"';
    const char* in = text.data();
    const char* const end = in + text.size();
    while (in != end) {
        // Eight bytes at a time up to the next that needs an escape (in the byte order where
        // the first byte in memory is the lowest, to it at once).
        if (end - in >= 8) {
            uint64_t eight;
            std::memcpy(&eight, in, 8);
            std::memcpy(out, in, 8);
            const uint64_t marks = to_escape(eight);
            size_t plain = 8;
            if (marks != 0)
                plain = std::endian::native == std::endian::little
                            ? static_cast<size_t>(std::countr_zero(marks)) / 8
                            : 0;
            in += plain;
            out += plain;
            if (plain == 8) continue;
        }
        auto c = static_cast<unsigned char>(*in++);
        if (c >= 0x20 && c != '"' && c != '\\') {
            *out++ = static_cast<char>(c);
            continue;
        }
        *out++ = '\\';
        switch (c) {
        case '"':
        case '\\':
            *out++ = static_cast<char>(c);
            break;
        case '\n':
            *out++ = 'n';
            break;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            const char escaped[5] = {'u', '0', '0', hex[c >> 4], hex[c & 15]};
            std::memcpy(out, escaped, 5);
            out += 5;
        }
        }
    }
    *out++ = '"';
    to.commit(out);
}

void append_field(byte_buffer& to, const char* name, std::string_view value) {
    to.append(",\"").append(name).append("\":");
    append_string(to, value);
}

void append_field(byte_buffer& to, const char* name, int32_t value) {
    to.append(",\"").append(name).append("\":").append(std::to_string(value));
}

void write_utterance(const utterance& said) {
    byte_buffer& line = out.pending;
    line.append("{\"kind\":\"").append(utterance_kind_name(said.kind)).append("\"");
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
    if (line.size() >= piece) write_pending();
}

} // namespace

bool open_words_file(const std::string& path, std::string* error) {
    close_words_file(nullptr);
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    std::setvbuf(out.file, nullptr, _IONBF, 0); // pending is the buffer
    out.pending.clear();
    out.pending.room(2 * piece);
    out.path = path;
    out.failed = false;
    set_words_sink(write_utterance);
    return true;
}

bool close_words_file(std::string* error) {
    if (!out.file) return true;
    set_words_sink(nullptr);
    write_pending();
    bool ok = !out.failed && std::fflush(out.file) == 0;
    if (std::fclose(out.file) != 0) ok = false;
    out.file = nullptr;
    if (!ok && error) *error = "cannot write " + out.path;
    return ok;
}

} // namespace headless
