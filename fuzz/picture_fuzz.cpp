// The picture decoder on arbitrary picture bytes at a fuzzed position, size, place and flags:
// nothing may be drawn outside the picture's columns or above its top row.
#include "content/pcx_draw.h"
#include "fuzz_support.h"
#include "platform/machine.h"
#include "platform/run_state.h"
#include "screen/graphics_kit.h"

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// The input: 14 bytes of parameters, then the file's bytes.
struct parameters {
    uint32_t position, size;
    int16_t left, top;
    uint8_t flags, threshold;
};
constexpr size_t parameter_size = 14;

uint16_t word_at(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint8_t stripe(int x) {
    return static_cast<uint8_t>(x * 37 + 11);
}

int file_descriptor() {
    static int fd = memfd_create("picture", 0);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < parameter_size) return 0;
    parameters p;
    p.position = word_at(data) | static_cast<uint32_t>(word_at(data + 2)) << 16;
    p.size = word_at(data + 4) | static_cast<uint32_t>(word_at(data + 6)) << 16;
    p.left = static_cast<int16_t>(word_at(data + 8));
    p.top = static_cast<int16_t>(word_at(data + 10));
    p.flags = data[12];
    p.threshold = data[13];
    const uint8_t* bytes = data + parameter_size;
    size_t length = size - parameter_size;
    // The position mostly falls inside the file; its top bit lets it point anywhere.
    if (!(p.position & 0x80000000u)) p.position = length ? p.position % length : 0;
    p.position &= 0x7FFFFFFFu;
    // The reader passes a size from its picture table; here it may reach past the file's end, but
    // stays near it (the decoder reserves the size it is given).
    p.size = p.size % (length + 1024);

    int fd = file_descriptor();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, bytes, length, 0) != static_cast<ssize_t>(length))
        std::abort();
    std::FILE* file = fdopen(dup(fd), "rb");
    FUZZ_CHECK(file != nullptr);

    static const std::vector<uint8_t> stripes = [] {
        std::vector<uint8_t> frame(screen_pixels);
        for (int i = 0; i < screen_pixels; ++i) frame[i] = stripe(i % screen_width);
        return frame;
    }();
    reset_run_state();
    set_mode_640x480();
    std::memcpy(machine.frame, stripes.data(), screen_pixels);
    int16_t palette_flag = p.flags & 1, remap = (p.flags >> 1) & 1, centre = (p.flags >> 2) & 1;
    draw_pcx(file, p.position, p.size, p.left, p.top, palette_flag, p.threshold, remap, centre);
    std::fclose(file);

    // Where the picture stands, worked out from its header as the decoder reads it.
    uint8_t header[128] = {};
    if (p.position < length)
        std::memcpy(header, bytes + p.position, std::min<size_t>(128, length - p.position));
    int32_t width = word_at(header + 66);
    auto height = static_cast<uint16_t>(word_at(header + 10) - word_at(header + 6) + 1);
    int32_t left = p.left, top = p.top;
    if (centre) {
        left = static_cast<int16_t>(screen_width / 2 - width / 2);
        top = static_cast<int16_t>(screen_height / 2 - height / 2);
    }
    // Row by row: everything above the top, and what lies left and right of the columns.
    const uint8_t* frame = headless::frame();
    const int32_t first = std::clamp<int32_t>(left, 0, screen_width);
    const int32_t end = std::clamp<int32_t>(left + width, 0, screen_width);
    for (int y = 0; y < screen_height; ++y) {
        const uint8_t* row = frame + y * screen_width;
        const uint8_t* want = stripes.data() + y * screen_width;
        if (y < top) {
            FUZZ_CHECK(std::memcmp(row, want, screen_width) == 0);
            continue;
        }
        FUZZ_CHECK(std::memcmp(row, want, first) == 0);
        FUZZ_CHECK(std::memcmp(row + end, want + end, screen_width - end) == 0);
    }
    return 0;
}
