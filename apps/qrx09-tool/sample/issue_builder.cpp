/*
 * Builds the sample issue in one buffer of fixed size: spaces first, then the program image, the
 * pictures and the texts, each copied to its place. A picture is encoded to exactly its table
 * size, and a text is converted and padded until it fills its row. A row may share its last bytes
 * with whatever follows it, so the order matters: pictures go in before texts, and texts run from
 * last to first. The first failure stops the build with a reason and leaves the buffer partly
 * filled.
 */
#include "sample/issue_builder.h"

#include "content/content_file.h"
#include "content/markup_bytes.h"
#include "content/text_walk.h"
#include "platform/screen_geometry.h"
#include "sample/frame_picture.h"
#include "sample/pcx_encoder.h"
#include "sample/pictures.h"
#include "sample/program_image.h"
#include "sample/sample_texts.h"
#include "sample/text_source.h"

#include <algorithm>
#include <cstring>
namespace {

// Picture 5's data is short of its last 57 pixels, as the issue's menu picture is.
constexpr uint32_t short_pixels_of_picture_5 = 57;

// The page shown for a text whose source the build did not find.
std::string placeholder_source(std::string_view file_name) {
    return "╔════════════════════════════════════════╗\n"
           "║  HELYŐRZŐ OLDAL  -  PLACEHOLDER PAGE   ║\n"
           "╚════════════════════════════════════════╝\n"
           "\n"
           " Ennek a szövegnek a forrása hiányzott, amikor a mintaszám készült:\n"
           " The source of this text was missing when the sample issue was built:\n"
           "\n"
           "   {h}" +
           std::string(file_name) + "{/h}\n";
}

bool place_text(const sample_text& entry, std::string_view source, std::vector<uint8_t>* file,
                std::vector<std::string>* notes, std::string* error) {
    const uint32_t offset = entry.table->offset[entry.row];
    const uint32_t length = entry.table->length[entry.row];
    std::string text;
    std::string reason;
    if (source.empty()) {
        notes->push_back(std::string(entry.file_name) + " is missing: a placeholder page stands "
                                                        "in its place");
        // The placeholder is written in the source markup, so it takes the same conversion, length
        // check and padding as a real text.
        convert_text_source(placeholder_source(entry.file_name), &text, &reason);
    } else if (!convert_text_source(source, &text, &reason)) {
        *error = std::string(entry.file_name) + ": " + reason;
        return false;
    }
    // The end of the row may already belong to the next text or to picture 0: those bytes are
    // in place (texts are placed last to first), and this text ends with them.
    uint32_t own = length;
    // Cuts the text's own part at the nearest later start inside the row. With offset 100, length
    // 50 and another text at 130, own becomes 30 and the last 20 bytes are the tail. A text with
    // the same offset does not shorten it.
    for (const sample_text& other : sample_texts) {
        uint32_t start = other.table->offset[other.row];
        if (start > offset && start < offset + own) own = start - offset;
    }
    own = std::min(own, text_area_size - offset);
    const uint8_t* tail_start = file->data() + text_area_base + offset + own;
    std::string_view tail(reinterpret_cast<const char*>(tail_start), length - own);
    if (text.size() > own) {
        *error = std::string(entry.file_name) + ": converted to " + std::to_string(text.size()) +
                 " bytes, but its row holds " + std::to_string(own) + " of its own";
        return false;
    }
    // Brings the text to exactly own bytes, so the copy below ends right before the tail.
    append_text_padding(&text, own - text.size(), tail);
    std::memcpy(file->data() + text_area_base + offset, text.data(), text.size());
    return true;
}

bool place_picture(int number, const pcx_image& image, std::vector<uint8_t>* file,
                   std::string* error) {
    std::vector<uint8_t> pcx;
    std::string reason;
    uint32_t short_pixels = number == 5 ? short_pixels_of_picture_5 : 0;
    if (!encode_pcx_exact(image, picture_table.size[number], short_pixels, &pcx, &reason)) {
        *error = "picture " + std::to_string(number) + ": " + reason;
        return false;
    }
    if (pcx.size() != picture_table.size[number]) {
        *error = "picture " + std::to_string(number) + " came out at " +
                 std::to_string(pcx.size()) + " bytes";
        return false;
    }
    std::memcpy(file->data() + picture_area_base + picture_table.offset[number], pcx.data(),
                pcx.size());
    return true;
}

} // namespace

// Each pass writes a last run of spaces, a page break or a blank-filled line and lowers count by
// the bytes written, so exactly count bytes are added. With 80 columns, a text ending at column
// 70, 5 tail cells and count 20, the room is 5: ten spaces and CR LF go out, then the remaining 8
// spaces fit on the new line.
void append_text_padding(std::string* text, size_t count, std::string_view tail) {
    // Where the text ends: line feeds on its last page and cells on its last line.
    text_walk walk = text_walk::of_drawn(*text);
    walk.walk_to_end();
    int line_feeds = walk.line(), column = walk.column();
    // The cells the tail takes before its first line end.
    int tail_cells = 0;
    text_step step;
    for (text_walk tail_walk = text_walk::of_drawn(tail); tail_walk.next(&step) &&
                                                          step.kind != text_step_kind::line_end &&
                                                          step.kind != text_step_kind::page_end;)
        tail_cells = tail_walk.column();
    while (count > 0) {
        int room = std::max(0, page_columns - column - tail_cells);
        // A single byte cannot hold CR LF, so it becomes a space even without room; this also
        // keeps count - 2 below from wrapping.
        if (count <= static_cast<size_t>(room) || count == 1) {
            text->append(count, ' ');
            break;
        }
        // The page break takes one byte and is written only at the start of a line, once the page
        // has its full number of line feeds.
        if (line_feeds == page_lines && column == 0) {
            text->push_back(static_cast<char>(byte_page_break));
            line_feeds = 0;
            --count;
            continue;
        }
        size_t blanks = std::min<size_t>(std::max(0, page_columns - column), count - 2);
        text->append(blanks, ' ');
        text->append("\r\n");
        count -= blanks + 2;
        column = 0;
        ++line_feeds;
    }
}

bool build_sample_issue(const text_source_lookup& sources, std::vector<uint8_t>* file,
                        std::vector<std::string>* notes, std::string* error) {
    file->assign(content_file_size, ' ');
    std::vector<uint8_t> image = sample_program_image();
    std::copy(image.begin(), image.end(), file->begin());

    if (!place_picture(0, draw_frame_picture(), file, error)) return false;
    for (int n = 1; n < picture_count; ++n)
        if (!place_picture(n, draw_sample_picture(n), file, error)) return false;

    for (size_t i = sample_text_count; i-- > 0;)
        if (!place_text(sample_texts[i], sources(sample_texts[i].file_name), file, notes, error))
            return false;
    return true;
}
