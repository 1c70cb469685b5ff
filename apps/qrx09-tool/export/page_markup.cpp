#include "export/page_markup.h"

#include "content/markup_bytes.h"

#include <algorithm>
#include <cstdio>

namespace {

// A reader's cell is 8 x 16 pixels; on the page a cell is 1ch wide and one line high.
constexpr double line_em = 1.2;

std::string number_text(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", v);
    return buffer;
}

std::string line_markup(const std::vector<text_cell>& line) {
    size_t end = line.size();
    while (end > 0 && line[end - 1].character == U' ') --end;
    std::string out;
    bool marked = false;
    for (size_t i = 0; i < end; ++i) {
        if (line[i].highlight != marked) {
            out += marked ? "</mark>" : "<mark>";
            marked = line[i].highlight;
        }
        std::string c;
        append_utf8(&c, line[i].character);
        out += escape_markup(c);
    }
    if (marked) out += "</mark>";
    return out;
}

std::string lines_pre(const std::vector<std::vector<text_cell>>& lines, size_t from, size_t to) {
    std::string out = "<pre>";
    for (size_t l = from; l < to; ++l) {
        if (l > from) out += "\n";
        if (l < lines.size()) out += line_markup(lines[l]);
    }
    return out + "</pre>\n";
}

std::string image(const picture_ref& ref, const std::string& style) {
    std::string out = "<img src=\"" + escape_markup(ref.file) + "\" alt=\"" +
                      escape_markup(ref.alt) + "\" width=\"" + std::to_string(ref.width) +
                      "\" height=\"" + std::to_string(ref.height) + "\"";
    if (!style.empty()) out += " style=\"" + style + "\"";
    return out + " />";
}

} // namespace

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
    std::string out = "<section id=\"page-" + n + "\" class=\"page\">\n<h2>" + n + ". oldal</h2>\n";
    // Trailing empty lines show nothing; the lines a picture reaches down to stay.
    size_t lines = page.lines.size();
    while (lines > 0 && line_utf8(page.lines[lines - 1]).empty()) --lines;
    std::vector<std::pair<picture_place, picture_ref>> shown;
    for (const picture_place& p : page.pictures) {
        picture_ref ref = lookup(context, p.number);
        if (ref.file.empty()) continue;
        shown.emplace_back(p, ref);
        size_t bottom = static_cast<size_t>(p.line) + static_cast<size_t>((ref.height + 15) / 16);
        if (layout == picture_layout::in_place) lines = std::max(lines, bottom);
    }
    if (layout == picture_layout::in_place) {
        out += "<div class=\"sheet\">\n" + lines_pre(page.lines, 0, lines);
        for (const auto& [p, ref] : shown)
            out += image(ref, "left:" + std::to_string(p.column) +
                                  "ch;top:" + number_text(p.line * line_em) +
                                  "em;width:" + number_text(ref.width / 8.0) +
                                  "ch;height:" + number_text(ref.height / 16.0 * line_em) + "em") +
                   "\n";
        out += "</div>\n";
    } else {
        size_t from = 0;
        for (const auto& [p, ref] : shown) {
            size_t at = std::min(static_cast<size_t>(p.line), lines);
            if (at > from) out += lines_pre(page.lines, from, at);
            out += "<p class=\"picture\">" + image(ref, "") + "</p>\n";
            from = at;
        }
        if (lines > from) out += lines_pre(page.lines, from, lines);
    }
    if (!screen.empty())
        out += "<p class=\"screen\"><a href=\"" + escape_markup(screen) +
               "\">Az oldal képernyőképe</a></p>\n";
    return out + "</section>\n";
}

std::string style_sheet(picture_layout layout) {
    std::string css =
        "body{background:#000;color:rgb(125,155,170);font-family:sans-serif;margin:1em}\n"
        "a{color:rgb(250,235,25)}\n"
        "mark{background:none;color:rgb(250,235,25)}\n"
        "h1,h2{color:rgb(250,235,25);font-weight:normal}\n"
        "h2{font-size:1em}\n"
        ".headline{color:rgb(250,235,25)}\n"
        ".front{display:flex;flex-wrap:wrap;gap:1em 4em;align-items:flex-start}\n"
        "img{max-width:100%;height:auto}\n"
        "nav ul,ul.menu{list-style:none;padding-left:0}\n"
        "li.separator hr{border:0;margin:0.5em 0}\n";
    if (layout == picture_layout::in_place) {
        css += ".sheet{position:relative;font-family:\"DejaVu Sans Mono\",monospace;"
               "font-size:16px;line-height:" +
               number_text(line_em) +
               ";width:77ch;max-width:100%;overflow-x:auto}\n"
               ".sheet pre{font:inherit;margin:0}\n"
               ".sheet img{position:absolute;max-width:none;image-rendering:pixelated}\n";
    } else {
        css += "pre{font-family:\"DejaVu Sans Mono\",monospace;white-space:pre-wrap;margin:0}\n"
               "p.picture{text-align:center}\n"
               "p.picture img{max-width:100%;height:auto}\n";
    }
    return css;
}
