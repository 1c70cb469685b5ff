/*
 * Builds a page's markup as one string, working from the page down to its cells. page_section
 * settles how many lines the page shows and which pictures it has, then walks the pictures and
 * hands the lines between them to lines_markup, which groups them into blocks and has line_markup
 * turn them into marked-up text. Page text, file names and alternative texts pass through
 * escape_markup once on the way. Nothing is kept between calls, but page_section and style_sheet
 * must agree: both take the line height from line_em, and the custom properties one writes on a
 * picture are those the other reads.
 */
#include "export/page_markup.h"

#include "content/drawing_bytes.h"
#include "content/markup_bytes.h"
#include "export/export_contents.h"

#include <algorithm>
#include <cstdio>

namespace {

// A reader's cell is 8 x 16 pixels; on the page a cell is 1ch wide and one line high.
constexpr double line_em = 1.2;

// Four significant digits keep rounding noise out of the styles: 7 lines of 1.2 em give 8.4,
// without a long tail of digits.
std::string number_text(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", v);
    return buffer;
}

bool blank(const text_cell& c) {
    return c.character == U' ';
}

bool drawing(const text_cell& c) {
    return is_drawing_byte(c.byte);
}

// The bytes are tested, not the characters; is_drawing_only judges a whole line at once, so they
// are gathered into one string first.
bool drawing_line(const std::vector<text_cell>& line) {
    std::string bytes;
    for (const text_cell& c : line) bytes += static_cast<char>(c.byte);
    return is_drawing_only(bytes);
}

const char* const drawing_name = "rajz";

// Takes the cells from `from` up to but not including `to`; the caller keeps both within the line.
std::string cells_text(const std::vector<text_cell>& line, size_t from, size_t to) {
    std::string c;
    for (size_t i = from; i < to; ++i) append_utf8(&c, line[i].character);
    return escape_markup(c);
}

// A line's cells: highlights as <strong>, and unless the whole line stands in a drawing's block,
// each run of drawing (with the blanks inside it) as one picture named "rajz".
std::string line_markup(const std::vector<text_cell>& line, bool in_drawing) {
    // Blanks at the end are dropped even when highlighted, so a line of blanks gives an empty
    // string.
    size_t end = line.size();
    while (end > 0 && blank(line[end - 1])) --end;
    std::string out;
    bool strong = false;
    for (size_t i = 0; i < end;) {
        // A tag is written only where the highlight changes. Both runs below stop at such a
        // change, so neither a picture's span nor a piece of text straddles a tag.
        if (line[i].highlight != strong) {
            out += strong ? "</strong>" : "<strong>";
            strong = line[i].highlight;
        }
        if (drawing(line[i]) && !in_drawing) {
            // last follows the latest drawn cell, so blanks between drawn cells go into the
            // picture and blanks after it stay text. For the cells A, blank, drawn, blank, drawn,
            // blank, B the scan starts at 2 and stops at 6 with last at 4: the picture takes cells
            // 2 to 4, and the text goes on with the blank at 5.
            size_t last = i;
            for (size_t k = i;
                 k < end && line[k].highlight == strong && (drawing(line[k]) || blank(line[k]));
                 ++k)
                if (drawing(line[k])) last = k;
            out += "<span role=\"img\" aria-label=\"" + std::string(drawing_name) + "\">" +
                   cells_text(line, i, last + 1) + "</span>";
            i = last + 1;
            continue;
        }
        // Starting one past i makes sure the loop moves on. In a drawing's block drawn cells count
        // as text, since the block itself carries the picture's name.
        size_t next = i + 1;
        while (next < end && (in_drawing || !drawing(line[next])) && line[next].highlight == strong)
            ++next;
        out += cells_text(line, i, next);
        i = next;
    }
    if (strong) out += "</strong>";
    return out;
}

// Lines from..to-1 of a page: drawing lines together in an unwrapped block, the others each in
// an element of their own in a block that wraps them.
std::string lines_markup(const text_page& page, int number, size_t from, size_t to) {
    std::string out;
    for (size_t l = from; l < to;) {
        // A line past the end of the page's text counts as not drawn. Such lines occur where a
        // picture reaches below the text, and they join a wrapped block as empty elements.
        bool drawn = l < page.lines.size() && drawing_line(page.lines[l]);
        size_t next = l + 1;
        while (next < to && (next < page.lines.size() && drawing_line(page.lines[next])) == drawn)
            ++next;
        if (drawn)
            out += "<pre class=\"drawing\" role=\"img\" aria-label=\"" + std::string(drawing_name) +
                   "\" tabindex=\"0\">";
        else
            out += "<pre class=\"lines\">";
        // i counts from the top of the page, not of this range, so a line keeps its id however the
        // pictures split the page.
        for (size_t i = l; i < next; ++i) {
            if (i > l) out += "\n";
            std::string inner = i < page.lines.size() ? line_markup(page.lines[i], drawn) : "";
            if (drawn)
                out += inner;
            else
                out += "<span id=\"" +
                       export_contents::line_id(static_cast<size_t>(number - 1), i) + "\">" +
                       inner + "</span>";
        }
        out += "</pre>\n";
        l = next;
    }
    return out;
}

// attributes goes in as it is, so the caller gives ready markup with a leading blank; the file and
// the alternative text come raw and are escaped here.
std::string image(const picture_ref& ref, const std::string& attributes) {
    return "<img src=\"" + escape_markup(ref.file) + "\" alt=\"" + escape_markup(ref.alt) +
           "\" width=\"" + std::to_string(ref.width) + "\" height=\"" + std::to_string(ref.height) +
           "\"" + attributes + " />";
}

} // namespace

// One pass over the bytes, so an ampersand written here is not escaped again, though a second call
// would do so. The bytes of longer UTF-8 characters match no case and pass unchanged. The
// apostrophe is left alone, so attribute values need double quotes around them.
std::string escape_markup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

std::string page_section(const text_page& page, int number, picture_layout layout,
                         picture_lookup lookup, const void* context, const std::string& screen) {
    const std::string n = std::to_string(number);
    std::string out = "<section id=\"page-" + n + "\" class=\"page\">\n";
    if (layout == picture_layout::between)
        out += "<span epub:type=\"pagebreak\" role=\"doc-pagebreak\" id=\"print-" + n +
               "\" aria-label=\"" + n + "\"></span>\n";
    out += "<h2>" + n + ". oldal</h2>\n";
    // Trailing empty lines show nothing; the lines a picture reaches down to stay.
    size_t lines = page.lines.size();
    while (lines > 0 && line_utf8(page.lines[lines - 1]).empty()) --lines;
    // The pictures are gathered before any line is written, because in the in_place layout they
    // can lengthen the page. One without a file is left out and holds no lines open.
    std::vector<std::pair<picture_place, picture_ref>> shown;
    for (const picture_place& p : page.pictures) {
        picture_ref ref = lookup(context, p.number, number);
        if (ref.file.empty()) continue;
        shown.emplace_back(p, ref);
        size_t bottom = static_cast<size_t>(p.line) + static_cast<size_t>((ref.height + 15) / 16);
        if (layout == picture_layout::in_place) lines = std::max(lines, bottom);
    }
    if (layout == picture_layout::in_place) out += "<div class=\"sheet\">\n";
    size_t from = 0;
    for (const auto& [p, ref] : shown) {
        // A picture that starts below the last shown line is put right after that line.
        size_t at = std::min(static_cast<size_t>(p.line), lines);
        if (at > from) out += lines_markup(page, number, from, at);
        if (layout == picture_layout::in_place)
            out += image(ref, " class=\"placed\" style=\"--x:" + std::to_string(p.column) +
                                  "ch;--y:" + number_text(p.line * line_em) +
                                  "em;--w:" + number_text(ref.width / 8.0) +
                                  "ch;--h:" + number_text(ref.height / 16.0 * line_em) + "em\"") +
                   "\n";
        else
            out += "<p class=\"picture\">" + image(ref, "") + "</p>\n";
        from = std::max(from, at);
    }
    if (lines > from) out += lines_markup(page, number, from, lines);
    if (layout == picture_layout::in_place) out += "</div>\n";
    if (!screen.empty())
        out += "<p class=\"screen\"><a href=\"" + escape_markup(screen) +
               "\">Az oldal képernyőképe</a></p>\n";
    return out + "</section>\n";
}

bool line_has_words(const std::vector<text_cell>& line) {
    for (const text_cell& c : line)
        if (!blank(c) && !drawing(c)) return true;
    return false;
}

// gap remembers a blank or drawn cell and becomes a space only when another character follows, so
// none is added at either end. Drawn cells part words as blanks do.
std::string line_words(const std::vector<text_cell>& line) {
    std::string out;
    bool gap = false;
    for (const text_cell& c : line) {
        if (blank(c) || drawing(c)) {
            gap = !out.empty();
            continue;
        }
        if (gap) out += ' ';
        gap = false;
        append_utf8(&out, c.character);
    }
    return out;
}

std::string style_sheet(picture_layout layout) {
    std::string css =
        "body{background:#000;color:rgb(125,155,170);font-family:sans-serif;margin:1em}\n"
        "a{color:rgb(250,235,25)}\n"
        "h1,h2{color:rgb(250,235,25);font-weight:normal}\n"
        "h2{font-size:1em}\n"
        ".headline{color:rgb(250,235,25)}\n"
        ".front{display:flex;flex-wrap:wrap;gap:1em 4em;align-items:flex-start}\n"
        "img{max-width:100%;height:auto}\n"
        "nav ul,ul.menu{list-style:none;padding-left:0}\n"
        "li.separator hr{border:0;margin:0.5em 0}\n";
    // Lines wrap (long runs without blanks too) rather than being cut; drawings keep their
    // shape and scroll sideways.
    css += "pre{font-family:\"DejaVu Sans Mono\",monospace;margin:0}\n"
           "pre.lines{white-space:pre-wrap;overflow-wrap:anywhere}\n"
           "pre.lines span{display:inline}\n"
           "pre.drawing{white-space:pre;overflow-x:auto;max-width:100%}\n"
           "strong{font-weight:normal;color:rgb(250,235,25)}\n"
           ".-epub-media-overlay-active,.narrated{background:rgb(40,60,70)}\n";
    // The sheet sets the font and its size itself so that ch and em mean the same for the pictures
    // as for the lines, whose blocks inherit them. max-width:none lifts the general limit on
    // images, which could shrink a picture out of its cells.
    if (layout == picture_layout::in_place) {
        // At the reader's width a picture lies over the cells the text leaves for it; on a
        // narrower screen it stands between the lines where it is, scaled to the width.
        css += ".sheet{position:relative;font-family:\"DejaVu Sans Mono\",monospace;"
               "font-size:16px;line-height:" +
               number_text(line_em) +
               ";width:77ch;max-width:100%}\n"
               ".sheet pre{font:inherit}\n"
               ".sheet img.placed{position:absolute;left:var(--x);top:var(--y);width:var(--w);"
               "height:var(--h);max-width:none;image-rendering:pixelated}\n"
               "@media (max-width:48em){.sheet{width:auto}"
               ".sheet img.placed{position:static;display:block;width:auto;height:auto;"
               "max-width:100%;margin:0.5em 0}}\n"
               "audio{width:100%;max-width:40em}\n";
    } else {
        css += "p.picture{text-align:center}\n"
               "p.picture img{max-width:100%;height:auto}\n";
    }
    return css;
}
