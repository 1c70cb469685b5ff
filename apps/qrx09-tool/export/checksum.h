// SHA-256 checksums of the files the export writes, as lowercase hexadecimal.
#pragma once
#include <filesystem>
#include <nettle/sha2.h>
#include <string>
#include <string_view>

class checksum {
  public:
    checksum() { sha256_init(&context_); }
    void add(std::string_view bytes) {
        sha256_update(&context_, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    }
    // The checksum of everything added; the object starts afresh afterwards.
    std::string hex();

  private:
    sha256_ctx context_;
};

std::string checksum_of(std::string_view bytes);
// The checksum of a file's bytes; empty when it cannot be read.
std::string checksum_of_file(const std::filesystem::path& path);
