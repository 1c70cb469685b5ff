// An exact-size PCX writer. The pixels are cut into groups (equal values, within one row); each
// group has a range of encoded lengths, and the extra bytes over the shortest encoding are spread
// over the groups before the codes are written.
#include "sample/pcx_encoder.h"

#include "content/pcx_header.h"

#include <algorithm>

namespace {

constexpr uint32_t max_run = pcx_max_run;

struct group {
    uint8_t value;
    uint32_t length;
    uint32_t cost; // encoded bytes chosen for the group
};

bool single_allowed(uint8_t value) {
    return !pcx_is_run(value);
}

uint32_t runs_for(uint32_t pixels) {
    return (pixels + max_run - 1) / max_run;
}

uint32_t shortest(const group& g) {
    uint32_t all_runs = 2 * runs_for(g.length);
    if (!single_allowed(g.value)) return all_runs;
    return std::min(all_runs, 1 + 2 * runs_for(g.length - 1));
}

uint32_t longest(const group& g) {
    return 2 * g.length;
}

// Splits a group of the chosen cost into `runs` runs and `singles` single codes.
bool split(const group& g, uint32_t* runs, uint32_t* singles) {
    for (uint32_t k = 0; 2 * k <= g.cost; ++k) {
        uint32_t s = g.cost - 2 * k;
        if (s > g.length || (s > 0 && !single_allowed(g.value))) continue;
        uint32_t in_runs = g.length - s;
        bool fits = in_runs == 0 ? k == 0 : (k >= runs_for(in_runs) && k <= in_runs);
        if (fits) {
            *runs = k;
            *singles = s;
            return true;
        }
    }
    return false;
}

void write_header(const pcx_image& image, std::vector<uint8_t>& out) {
    pcx_header h;
    h.xmax = static_cast<uint16_t>(image.pixel_width - 1);
    h.ymax = static_cast<uint16_t>(image.height - 1);
    h.horizontal_dpi = h.vertical_dpi = 75;
    std::copy(image.palette, image.palette + 48, h.colour_map);
    h.bytes_per_line = image.bytes_per_line;
    h.palette_type = 1; // colour or monochrome
    out.assign(pcx_header_size, 0);
    write_pcx_header(h, out.data());
}

} // namespace

bool encode_pcx_exact(const pcx_image& image, uint32_t size, uint32_t short_pixels,
                      std::vector<uint8_t>* file, std::string* error) {
    auto fail = [error](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    const uint32_t width = image.bytes_per_line;
    const uint32_t all_pixels = width * image.height;
    if (width == 0 || image.height == 0 || image.pixel_width == 0 ||
        image.pixel_width > image.bytes_per_line)
        return fail("bad dimensions");
    if (image.pixels.size() != all_pixels) return fail("pixel count does not match the size");
    if (short_pixels >= all_pixels) return fail("no pixels left to encode");
    const uint32_t pixels = all_pixels - short_pixels;

    std::vector<group> groups;
    for (uint32_t i = 0; i < pixels;) {
        uint32_t row_end = std::min(pixels, (i / width + 1) * width);
        uint32_t j = i + 1;
        while (j < row_end && image.pixels[j] == image.pixels[i]) ++j;
        groups.push_back({image.pixels[i], j - i, 0});
        i = j;
    }

    uint64_t least = 0, most = 0;
    bool any_single = false;
    for (auto& g : groups) {
        g.cost = shortest(g);
        least += g.cost;
        most += longest(g);
        any_single = any_single || single_allowed(g.value);
    }
    const uint64_t overhead = pcx_header_size + pcx_tail_size;
    if (size < overhead + least)
        return fail("size " + std::to_string(size) + " is below the shortest encoding, " +
                    std::to_string(overhead + least) + " bytes");
    if (size > overhead + most)
        return fail("size " + std::to_string(size) + " is above the longest encoding, " +
                    std::to_string(overhead + most) + " bytes");
    uint64_t extra = size - overhead - least;
    if (!any_single && extra % 2 != 0)
        return fail("only runs are possible, so the size must differ from the shortest "
                    "encoding by an even number of bytes");

    // Values that only runs can hold grow in steps of two, so they take the even share first;
    // the other groups grow a byte at a time and take the rest.
    for (int pass = 0; pass < 2 && extra > 0; ++pass) {
        for (auto& g : groups) {
            if (single_allowed(g.value) != (pass == 1)) continue;
            uint64_t room = longest(g) - g.cost;
            uint64_t add = std::min(room, extra);
            if (pass == 0) add &= ~uint64_t{1};
            g.cost += static_cast<uint32_t>(add);
            extra -= add;
            if (extra == 0) break;
        }
    }
    if (extra != 0) return fail("could not spread the extra bytes");

    std::vector<uint8_t>& out = *file;
    write_header(image, out);
    out.reserve(size);
    for (const auto& g : groups) {
        uint32_t runs = 0, singles = 0;
        if (!split(g, &runs, &singles)) return fail("no split for a group");
        for (uint32_t s = 0; s < singles; ++s) out.push_back(g.value);
        uint32_t left = g.length - singles;
        for (uint32_t r = 0; r < runs; ++r) {
            // Even lengths over the runs still to write, each 1..63.
            uint32_t count = (left + (runs - r) - 1) / (runs - r);
            out.push_back(pcx_run_code(static_cast<uint8_t>(count)));
            out.push_back(g.value);
            left -= count;
        }
    }
    out.push_back(pcx_palette_marker);
    out.insert(out.end(), image.palette, image.palette + pcx_palette_size);
    if (out.size() != size) return fail("internal size mismatch");
    return true;
}
