#include "content/pcx_draw.h"

#include "content/pcx_header.h"
#include "platform/machine.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace {

constexpr uint8_t code_end_of_file = 255;

// The codes are read from the file a block at a time into a buffer of the decoder's own.
constexpr size_t block_size = 32768;
uint8_t block[block_size];

// Eight bytes as one word, the first one lowest, and back.
uint64_t load_eight(const uint8_t* p) {
    uint64_t w = 0;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&w, p, 8);
    else
        for (int i = 7; i >= 0; --i) w = w << 8 | p[i];
    return w;
}
void store_eight(uint8_t* p, uint64_t w) {
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(p, &w, 8);
    else
        for (int i = 0; i < 8; ++i, w >>= 8) p[i] = static_cast<uint8_t>(w);
}

// Eight bytes at once: each byte's answer is its top bit.
constexpr uint64_t every_byte = 0x0101010101010101ull;
constexpr uint64_t top_bits = every_byte * 0x80;
// The bytes that are run codes (both top bits set).
uint64_t run_codes(uint64_t w) {
    return w & (w << 1) & top_bits;
}
// The bytes below n, for n up to 128: no byte's subtraction borrows from the next.
uint64_t bytes_below(uint64_t w, uint64_t n) {
    return ~((w | top_bits) - n * every_byte) & ~w & top_bits;
}

// count (1..8) bytes, by stores that write exactly those: two that overlap where the count lies
// between two sizes of store.
template <class Word> void store_twice(uint8_t* p, const uint8_t* from, uint32_t count) {
    Word a, b;
    std::memcpy(&a, from, sizeof a);
    std::memcpy(&b, from + count - sizeof b, sizeof b);
    std::memcpy(p, &a, sizeof a);
    std::memcpy(p + count - sizeof b, &b, sizeof b);
}
void copy_exactly(uint8_t* p, const uint8_t* from, uint32_t count) {
    if (count == 8)
        store_eight(p, load_eight(from));
    else if (count >= 4)
        store_twice<uint32_t>(p, from, count);
    else if (count >= 2)
        store_twice<uint16_t>(p, from, count);
    else
        p[0] = from[0];
}
// count (0..63) bytes of one value.
[[gnu::always_inline]] inline void fill_exactly(uint8_t* p, uint32_t count, uint8_t value) {
    const uint64_t eight = every_byte * value;
    if (count >= 8) {
        uint8_t* last = p + count - 8; // the last eight, over what was stored already
        for (; p < last; p += 8) store_eight(p, eight);
        store_eight(last, eight);
    } else if (count > 0) {
        uint8_t same[8];
        store_eight(same, eight);
        copy_exactly(p, same, count);
    }
}

// Draws the codes of a picture as they follow its header in the file (and, should the data run
// past the picture's end, what follows it there). Rows go top to bottom, left to right; a run that
// passes the end of a row goes on at column 0 of the next one, even past the last row. Below
// the picture, once the end of the file is reached, decoding stops: the end-of-file fill's
// endless runs would paint on down the screen, or never end; real data that runs on past the
// last row is drawn as the loops draw it. Positions are worked out in 32 bits, so a picture
// wider or taller than the screen never wraps round onto the other side of it.
//
// A row of the picture that lies whole on the screen is drawn without clipping, its single
// pixels eight at a time where they come in a row; the others (and those below the last row) are
// clipped run by run and pixel by pixel. Whether the frame changed is found row by row: only
// while it has not, a row is kept before it is drawn and compared after.
//
// What the loops change is kept in locals: a store into the frame could reach anything else in
// memory, for all the compiler knows, and would make it read it all again after each pixel.
void decode(const uint8_t* const first, const uint8_t* const first_end, std::FILE* file,
            int32_t left, int32_t top, uint32_t width, uint32_t height, int16_t threshold,
            bool remap) {
    // The codes: the rest of the current block, and whether the file has ended.
    const uint8_t* codes_at = first;
    const uint8_t* codes_end = first_end;
    bool ended = false;
    bool changed = machine.changed; // handed back when decoding stops
    uint8_t* const frame = machine.frame;
    const int thresh = threshold;
    // Protected values are those below `guarded`; eight at a time only while it is at most 128.
    const uint64_t guarded = static_cast<uint64_t>(std::max(0, thresh + 1));

    // The picture's columns that lie on the screen: [seen_from, seen_to) on every row that does.
    const auto seen_from = static_cast<uint32_t>(std::clamp<int64_t>(-int64_t{left}, 0, width));
    const auto seen_to =
        static_cast<uint32_t>(std::clamp<int64_t>(int64_t{screen_width} - left, seen_from, width));
    // A remapped single in column 0 at x 0 takes its neighbour from off the screen (0), which a
    // whole row's left neighbour read cannot give.
    const bool whole_rows =
        seen_from == 0 && seen_to == width && !(remap && left == 0) && guarded <= 128;

    // The next code, from the block or, at its end, the next one; 255 past the end of the file.
    auto next_code = [file](const uint8_t*& at, const uint8_t*& end, bool& over) -> uint8_t {
        if (at != end) return *at++;
        if (!over) {
            size_t got = std::fread(block, 1, block_size, file);
            if (got > 0) {
                at = block + 1;
                end = block + got;
                return block[0];
            }
            over = true;
        }
        return code_end_of_file;
    };

    // One row of the picture, not below its last, whose columns all lie on the screen, `out` its
    // column 0. Every column is drawn before the row ends, so a run may be stored eight bytes a
    // store up to seven bytes beyond its end: the codes after it write those again. What such a
    // store covers of the screen's row is kept first while protected single pixels may need it
    // (`transparent`: they leave the screen's pixel as it is). The flags are constants, so that
    // each kind of picture has its own loop.
    auto whole_row = [&](uint8_t* out, uint32_t& carry, uint8_t& carry_value, auto remapped,
                         auto transparent) {
        const uint8_t* at = codes_at;
        const uint8_t* end = codes_end;
        bool over = ended;
        uint32_t column = 0;
        uint8_t kept[screen_width];
        uint32_t kept_to = 0; // the screen's row as it was, from column to kept_to - 1
        if (carry > 0) {
            column = std::min(carry, width);
            fill_exactly(out, column, carry_value);
            carry -= column;
        }
        while (column < width) {
            uint8_t code = next_code(at, end, over);
            if (!pcx_is_run(code)) {
                // Protected: the pixel to the left as it is now, or the screen's own as it was.
                uint8_t other;
                if constexpr (remapped)
                    other = out[static_cast<int>(column) - 1];
                else if constexpr (transparent)
                    other = (column < kept_to ? kept : out)[column];
                else
                    other = 0; // nothing is protected
                out[column] = code > thresh ? code : other;
                ++column;
                // Among single pixels: eight more at once while none is protected.
                while (column + 8 <= width && end - at >= 8) {
                    uint64_t w = load_eight(at);
                    if ((run_codes(w) | bytes_below(w, guarded)) != 0) break;
                    store_eight(out + column, w);
                    at += 8;
                    column += 8;
                }
                continue;
            }
            uint32_t count = pcx_run_length(code);
            uint8_t value = next_code(at, end, over);
            // A protected run value becomes threshold + 1 for the whole run.
            if (remapped && value <= thresh) value = static_cast<uint8_t>(thresh + 1);
            if (count <= 8 && column + 8 + (transparent ? 8 : 0) <= width) {
                // One store of eight: what it covers beyond the run is kept first.
                if constexpr (transparent) {
                    uint32_t from = std::max(kept_to, column + count);
                    if (from < column + 8) {
                        store_eight(kept + from, load_eight(out + from));
                        kept_to = from + 8;
                    }
                }
                store_eight(out + column, every_byte * value);
            } else {
                uint32_t room = width - column;
                if (count > room) {
                    carry = count - room, carry_value = value;
                    count = room;
                }
                fill_exactly(out + column, count, value);
            }
            column += count;
        }
        codes_at = at, codes_end = end, ended = over;
    };

    // Any other row, `line` the screen's row or null when it lies above or below the screen:
    // runs clipped to the screen, single pixels tested one by one.
    auto clipped_row = [&](uint8_t* line, bool past_last, uint32_t& carry, uint8_t& carry_value) {
        const uint8_t* at = codes_at;
        const uint8_t* end = codes_end;
        bool over = ended;
        const uint32_t seen_count = line ? seen_to - seen_from : 0;
        auto draw_run = [&](uint32_t column, uint32_t count, uint8_t value) {
            if (!line) return;
            int32_t x0 = std::max<int32_t>(0, left + static_cast<int32_t>(column));
            int32_t x1 =
                std::min<int32_t>(screen_width, left + static_cast<int32_t>(column + count));
            if (x0 < x1) fill_bytes(line + x0, x1 - x0, value);
        };
        auto draw_single = [&](uint32_t column, uint8_t value) {
            if (column - seen_from >= seen_count) return;
            int32_t x = left + static_cast<int32_t>(column);
            if (value > thresh)
                line[x] = value;
            else if (remap) // a protected single repeats the screen pixel to its left as it is now
                line[x] = x > 0 ? line[x - 1] : 0;
            // Otherwise it is transparent: the screen keeps its pixel.
        };
        uint32_t column = 0;
        bool going = true;
        if (carry > 0) {
            column = std::min(carry, width);
            draw_run(0, column, carry_value);
            carry -= column;
        }
        while (column < width) {
            uint8_t code = next_code(at, end, over);
            if (over && past_last) {
                going = false;
                break;
            }
            if (over) {
                // Past the end of the file every code is a run of 63 of colour 255: the rest of
                // the row at once, and what the last of those runs leaves for the next row.
                uint8_t value = remap && code_end_of_file <= thresh
                                    ? static_cast<uint8_t>(thresh + 1)
                                    : code_end_of_file;
                uint32_t room = width - column;
                draw_run(column, room, value);
                carry = (pcx_max_run - room % pcx_max_run) % pcx_max_run, carry_value = value;
                break;
            }
            if (!pcx_is_run(code)) {
                draw_single(column, code);
                ++column;
                continue;
            }
            uint32_t count = pcx_run_length(code);
            uint8_t value = next_code(at, end, over);
            if (over && past_last) {
                going = false;
                break;
            }
            if (remap && value <= thresh) value = static_cast<uint8_t>(thresh + 1);
            uint32_t room = width - column;
            if (count > room) {
                carry = count - room, carry_value = value;
                count = room;
            }
            draw_run(column, count, value);
            column += count;
        }
        codes_at = at, codes_end = end, ended = over;
        return going;
    };

    uint32_t carry = 0; // pixels of a run that go on at column 0 of the next row
    uint8_t carry_value = 0;
    uint8_t before[screen_width];
    for (uint32_t row = 0;; ++row) {
        if (carry == 0 && row >= height) break;
        const int64_t y = int64_t{top} + row;
        if (y >= screen_height) break; // rows only go down: nothing more can be seen
        const bool past_last = row >= height;
        if (carry > 0 && past_last && ended) break;
        uint8_t* line = y >= 0 ? frame + y * screen_width : nullptr;
        const bool watch = !changed && line && seen_to > seen_from;
        uint8_t* seen = watch ? line + left + seen_from : nullptr;
        if (watch) std::memcpy(before, seen, seen_to - seen_from);
        bool going = true;
        if (line && whole_rows && !past_last) {
            using yes = std::true_type;
            using no = std::false_type;
            uint8_t* out = line + left;
            if (remap)
                whole_row(out, carry, carry_value, yes{}, no{});
            else if (guarded > 0)
                whole_row(out, carry, carry_value, no{}, yes{});
            else
                whole_row(out, carry, carry_value, no{}, no{});
        } else
            going = clipped_row(line, past_last, carry, carry_value);
        if (watch) changed = std::memcmp(before, seen, seen_to - seen_from) != 0;
        if (!going) break;
    }
    machine.changed = changed;
}

} // namespace

void draw_pcx(std::FILE* file, uint32_t position, uint32_t size, int16_t left, int16_t top,
              int16_t palette_flag, int16_t threshold, int16_t remap, int16_t centre) {
    if (size < pcx_palette_size) return;
    uint8_t palette[pcx_palette_size];
    size_t got;
    if (size <= block_size) {
        // The whole picture in one read: the palette is its last bytes.
        if (std::fseek(file, static_cast<long>(position), SEEK_SET) != 0) return;
        got = std::fread(block, 1, size, file);
        if (got != size) return;
        std::memcpy(palette, block + size - pcx_palette_size, pcx_palette_size);
    } else {
        // The palette first, then the header and the first block of codes (the palette was
        // there, so the header is).
        long palette_at = static_cast<long>(position) + static_cast<long>(size) - pcx_palette_size;
        if (std::fseek(file, palette_at, SEEK_SET) != 0) return;
        if (std::fread(palette, 1, pcx_palette_size, file) != pcx_palette_size) return;
        if (std::fseek(file, static_cast<long>(position), SEEK_SET) != 0) return;
        got = std::fread(block, 1, block_size, file);
        if (got < pcx_header_size) return;
    }
    for (uint8_t& component : palette) component = static_cast<uint8_t>(component >> 2);

    const pcx_header header = read_pcx_header(block);
    const uint16_t width = header.bytes_per_line;
    const uint16_t height = header.height();
    if (centre == 1) {
        left = static_cast<int16_t>(screen_width / 2 - width / 2);
        top = static_cast<int16_t>(screen_height / 2 - height / 2);
    }

    // The picture is drawn while its colours are black.
    const uint8_t black[pcx_palette_size] = {};
    set_palette(black, 6, 255);
    decode(block + pcx_header_size, block + got, file, left, top, width, height, threshold,
           remap == 1);
    if (palette_flag == 1) set_palette(palette, 6, 255);
}
