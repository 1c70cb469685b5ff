/*
 * Computes SHA-256 checksums with nettle, over bytes in memory or over a file read in pieces of 64
 * KiB.
 */
#include "export/checksum.h"

#include "platform/descriptors.h"

std::string checksum::hex() {
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context_, sizeof digest, digest);
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : digest) {
        // The high half comes first, so the byte 0xA7 gives "a7".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string checksum_of(std::string_view bytes) {
    checksum sum;
    sum.add(bytes);
    return sum.hex();
}

std::string checksum_of_file(const std::filesystem::path& path) {
    int fd = open_descriptor_for_reading(path.string());
    if (fd < 0) return "";
    checksum sum;
    char buffer[1 << 16];
    std::ptrdiff_t n;
    while ((n = read_descriptor(fd, buffer, sizeof buffer)) > 0)
        sum.add({buffer, static_cast<size_t>(n)});
    close_descriptor(fd);
    // A read error part way gives an empty string, not the checksum of the part read so far.
    return n < 0 ? "" : sum.hex();
}
