/*
 * Judges a content file in three passes over the same bytes: the file's length, then each
 * picture's header and tail, then the layout of the texts in the two menu tables. Each pass
 * appends plain sentences to one shared list, so the order of the passes is the order of the
 * report, and a finding in one pass does not stop the next. Where a picture or text lies comes
 * from the tables, not from the bytes under check, so a range is compared with the bytes at hand
 * before it is read.
 */
#include "check/content_check.h"

#include "check/text_layout.h"
#include "content/content_file.h"
#include "content/markup_bytes.h"
#include "content/menu_tables.h"
#include "content/pcx_header.h"

namespace {

// Problems shown for one text before the rest are only counted.
constexpr size_t problems_shown_per_text = 12;

// The end is inclusive: first 100 and length 10 give "bytes 100..109". The length must be at least
// 1, or the end falls before the start.
std::string range_words(uint64_t first, uint64_t length) {
    return "bytes " + std::to_string(first) + ".." + std::to_string(first + length - 1);
}

void check_size(uint64_t file_size, std::vector<std::string>* out) {
    if (file_size == content_file_size) return;
    std::string what = "the file is " + std::to_string(file_size) + " bytes long, but a content " +
                       "file is " + std::to_string(content_file_size) + " bytes";
    if (file_size < content_file_size)
        what += " (" + std::to_string(content_file_size - file_size) + " bytes are missing)";
    else
        what += " (" + std::to_string(file_size - content_file_size) + " bytes too many)";
    out->push_back(what);
}

// Gathers the mismatches in a local list and joins them into one sentence, so one picture adds at
// most two problems: its range running past the end, and its damage.
void check_picture(std::string_view b, int n, std::vector<std::string>* out) {
    const uint64_t start = picture_area_base + uint64_t{picture_table.offset[n]};
    const uint64_t size = picture_table.size[n];
    const std::string name = "picture " + std::to_string(n) + " (" + range_words(start, size) + ")";
    // A picture cut short still has its header judged if the whole header is present. With less
    // than that the check stops here, since the header is read through a bare pointer that carries
    // no length.
    if (start + size > b.size()) {
        out->push_back(name + " reaches beyond the end of the file");
        if (start + pcx_header_size > b.size()) return;
    }
    const pcx_header h = read_pcx_header(b.data() + start);
    const picture_extent drawn = picture_drawn_size[n];
    std::vector<std::string> wrong;
    if (h.manufacturer != pcx_manufacturer)
        wrong.push_back("manufacturer " + std::to_string(h.manufacturer) + " instead of " +
                        std::to_string(pcx_manufacturer));
    if (h.version != pcx_version)
        wrong.push_back("version " + std::to_string(h.version) + " instead of " +
                        std::to_string(pcx_version));
    if (h.encoding != pcx_run_length_encoding) wrong.push_back("no run-length encoding");
    if (h.bits_per_pixel != pcx_bits_per_pixel)
        wrong.push_back(std::to_string(h.bits_per_pixel) + " bits per pixel instead of " +
                        std::to_string(pcx_bits_per_pixel));
    if (h.planes != pcx_planes)
        wrong.push_back(std::to_string(h.planes) + " planes instead of one");
    // The width compared is the header's bytes per line, the length of one stored row.
    uint16_t width = h.bytes_per_line;
    uint16_t height = h.height();
    if (width != drawn.width || height != drawn.height)
        wrong.push_back("drawn size " + std::to_string(width) + " x " + std::to_string(height) +
                        " instead of " + std::to_string(drawn.width) + " x " +
                        std::to_string(drawn.height));
    // The marker is looked up only when the whole picture is present; otherwise this index could
    // lie past the end of the bytes.
    if (start + size <= b.size() &&
        static_cast<uint8_t>(b[start + size - pcx_tail_size]) != pcx_palette_marker)
        wrong.push_back("no palette marker 0x0C in front of its last 768 bytes");
    if (wrong.empty()) return;
    std::string what = name + " is damaged: ";
    for (size_t i = 0; i < wrong.size(); ++i) what += (i ? ", " : "") + wrong[i];
    out->push_back(what);
}

// Leaves out the hidden marker and the end-of-list byte before converting the rest from the code
// page, so neither shows up inside the quotes.
std::string title_words(const char* title) {
    std::string plain;
    for (const char* p = title; *p; ++p) {
        auto c = static_cast<uint8_t>(*p);
        if (c != byte_hidden_marker && c != byte_end_of_list) plain.push_back(*p);
    }
    std::string quoted(1, '"');
    quoted += code_page_to_utf8(plain);
    quoted += '"';
    return quoted;
}

void check_texts(std::string_view b, const menu_table& table, const char* menu,
                 std::vector<std::string>* out) {
    for (int16_t row = 0; row < table.rows; ++row) {
        const uint32_t length = table.length[row];
        // A row without bytes has no text to lay out. Passing it on would report an empty text and
        // give range_words a length of 0.
        if (length == 0) continue;
        const uint64_t start = text_area_base + uint64_t{table.offset[row]};
        const std::string name = "text " + title_words(table.title[row]) + " (" + menu + " row " +
                                 std::to_string(row) + ", " + range_words(start, length) + ")";
        // A text that is cut short gets this one problem and no layout check, because substr would
        // quietly shorten it and the layout would be judged on a part. The other rows are still
        // checked.
        if (start + length > b.size()) {
            out->push_back(name + " reaches beyond the end of the file");
            continue;
        }
        std::vector<layout_problem> problems = check_text_layout(b.substr(start, length));
        // With 15 problems the first 12 are spelled out and one closing line says "3 more layout
        // problems", so the list grows by 13.
        for (size_t i = 0; i < problems.size() && i < problems_shown_per_text; ++i) {
            const layout_problem& p = problems[i];
            std::string where;
            if (p.page > 0) where += ", page " + std::to_string(p.page);
            if (p.line > 0) where += ", line " + std::to_string(p.line);
            out->push_back(name + where + ": " + p.what);
        }
        if (problems.size() > problems_shown_per_text)
            out->push_back(name + ": " + std::to_string(problems.size() - problems_shown_per_text) +
                           " more layout problems");
    }
}

} // namespace

std::vector<std::string> check_content_file(std::string_view bytes, uint64_t file_size) {
    std::vector<std::string> problems;
    // The ranges are measured against this view, so it is held to the expected length. A file that
    // is too long can then be told from file_size alone.
    if (bytes.size() > content_file_size) bytes = bytes.substr(0, content_file_size);
    check_size(file_size, &problems);
    for (int n = 0; n < picture_count; ++n) check_picture(bytes, n, &problems);
    check_texts(bytes, info_table, "information menu", &problems);
    check_texts(bytes, article_table, "main menu", &problems);
    return problems;
}
