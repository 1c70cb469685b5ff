// The picture decoder on arbitrary picture bytes at a fuzzed position, size, place and flags:
// nothing may be drawn outside the picture's columns or above its top row.
#include "content/pcx_draw.h"
#include "fuzz_support.h"
#include "screen/graphics_kit.h"

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The input: 12 bytes of parameters, then the file's bytes.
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
    if (!(p.size & 0x80000000u)) p.size = p.size % (length + 1024);

    int fd = file_descriptor();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, bytes, length, 0) != static_cast<ssize_t>(length))
        std::abort();
    std::FILE* file = fdopen(dup(fd), "rb");
    FUZZ_CHECK(file != nullptr);

    headless::reset_machine();
    set_mode_640x480();
    for (int x = 0; x < screen_width; ++x)
        fill_box(1, stripe(x), static_cast<int16_t>(x), 0, static_cast<int16_t>(x),
                 screen_height - 1);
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
    const uint8_t* frame = headless::frame();
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
            bool inside = x >= left && x < left + width && y >= top;
            if (!inside) FUZZ_CHECK(frame[y * screen_width + x] == stripe(x));
        }
    return 0;
}
