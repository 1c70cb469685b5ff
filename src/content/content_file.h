// Where the texts and pictures lie in the content file.
#pragma once
#include <cstdint>

// The name the reader opens it by, and the name its messages give it.
constexpr const char* content_file_name = "qrx#09.exe";
constexpr uint32_t content_file_size = 958962;

// The program image in front of the texts is exactly this long.
constexpr uint32_t text_area_base = 34549;
constexpr uint32_t text_area_size = 224408;
constexpr uint32_t picture_area_base = 258957;

constexpr int16_t picture_count = 11;
constexpr int16_t frame_picture = 0; // the full-screen frame
constexpr int16_t menu_picture = 5;  // beside the main menu

struct picture_table_type {
    uint32_t size[picture_count];   // bytes of the whole PCX file
    uint32_t offset[picture_count]; // first byte, relative to picture_area_base
};
extern const picture_table_type picture_table;

// The drawn size of each picture (bytes per line x rows), as its header gives it.
struct picture_extent {
    uint16_t width, height;
};
extern const picture_extent picture_drawn_size[picture_count];
