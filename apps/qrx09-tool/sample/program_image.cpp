/*
 * Builds a zero-filled block of text_area_base bytes with a readable note at its start, so that
 * whatever follows begins at the right offset.
 */
#include "sample/program_image.h"

#include "content/content_file.h"

#include <cstring>

std::vector<uint8_t> sample_program_image() {
    static const char note[] =
        "qrx#09.exe - the sample issue of the qrx09 reader, made by `qrx09-tool sample`.\r\n"
        "It stands in for the content file of the disk magazine \"Valtorin #09\" (1996) and\r\n"
        "holds texts and pictures of our own at the offsets the reader expects. It is not a\r\n"
        "DOS program: these first 34549 bytes only keep the place of one. Open it with qrx09,\r\n"
        "or verify it with `qrx09-tool check`.\r\n\x1A";
    std::vector<uint8_t> image(text_area_base, 0);
    // Leaves out the terminating null; the note must fit within text_area_base.
    std::memcpy(image.data(), note, sizeof note - 1);
    return image;
}
