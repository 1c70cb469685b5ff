#include "content/picture_decoder.h"

#include "content/content_file.h"
#include "content/pcx_draw.h"
#include "platform/console.h"
#include "platform/file_lookup.h"
#include "platform/machine.h"
#include "platform/process.h"

void content_file_missing() {
    restore_text_mode();
    console_write("Nem tudom a kepeket kiolvasni a filebol!!!\n");
    console_write("     Vagy nincs meg a QRX#09.EXE, vagy nem ilyen neven van!\n");
    end_program(0);
}

void show_picture(const char* file_name, uint32_t position, int16_t left, int16_t top,
                  int16_t palette_flag, int16_t threshold, int16_t remap, int16_t number,
                  int16_t centre) {
    std::FILE* file = open_any_case(file_name, "rb");
    if (!file) content_file_missing();
    // The decoder reads in blocks of its own: the file's buffer would only copy them twice.
    std::setvbuf(file, nullptr, _IONBF, 0);
    // Only a picture of the table has a known size, and so a palette to be found.
    if (number >= 0 && number < picture_count)
        draw_pcx(file, position, picture_table.size[number], left, top, palette_flag, threshold,
                 remap, centre);
    std::fclose(file);
}
