/*
 * Builds the site's HTML from an export_contents: a front page with both menus, and a page for
 * each text. Both kinds start with head and end with tail, and ask has before they mention a
 * picture, a narration, a screen or the search box, so those files have to be written before the
 * page that refers to them is made. The front page is returned as one string, while a text's page
 * goes to its output_file piece by piece, with web_picture passed along to look up its pictures.
 */
#include "export/web_site.h"

#include "content/menu_tables.h"
#include "export/output_dir.h"
#include "export/page_markup.h"
#include "export/site_search.h"

#include <cstdio>
#include <initializer_list>

namespace {

// Pads to two digits, so 7 gives 07 and 12 stays 12. The buffer holds seven characters and the
// closing NUL.
std::string picture_number(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// The site has a search box when the box's files and the index were all written.
bool has_search(const export_contents& c) {
    // One missing file is enough to drop the box: head and tail both ask here, so a page never has
    // the box's style sheet without its scripts or the other way round.
    for (const char* name : search_box_files)
        if (!c.has(name)) return false;
    return c.has(search_index_name);
}

// Opens html and body, which tail closes, so a page needs both, in that order. The title is
// escaped here and must come in as plain text.
std::string head(const export_contents& c, const std::string& title) {
    return "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\" />\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
           "<title>" +
           escape_markup(title) + "</title>\n<link rel=\"stylesheet\" href=\"style.css\" />\n" +
           (has_search(c) ? "<link rel=\"stylesheet\" href=\"search.css\" />\n" : "") +
           "</head>\n<body>\n";
}

// The search box, whose hits lead to the page of their text; its index and engine are scripts,
// never fetched, so that it works from the disk too.
std::string tail(const export_contents& c) {
    std::string out;
    // The index script comes first, then the engine, then the call that uses them, since plain
    // script elements run in page order. A hit in text NAME on page 3 leads to NAME.html#page-3.
    if (has_search(c))
        out += std::string("<script src=\"") + search_index_name +
               "\"></script>\n<script src=\"search.js\"></script>\n<script>\n"
               "qrxSearch.site(document.body, function (hit) {\n"
               "  return hit.name + '.html#page-' + hit.page;\n});\n</script>\n";
    return out + "</body>\n</html>\n";
}

// The text of a table row, if it was exported.
const text_entry* text_of(const export_contents& c, const menu_table& table, int16_t row) {
    // Tables are told apart by address, so t.table must point to the very table object passed in,
    // not to a copy. A null result makes menu_list write the title without a link.
    for (const text_entry& t : c.texts)
        if (t.table == &table && t.row == row) return &t;
    return nullptr;
}

// Turns the rows of one menu table into a list, in table order. The label goes into the attribute
// unescaped, so it must already be valid there; the titles are escaped. With skip_heading, rows
// that have words but cannot be selected are left out, for a caller that prints the heading
// itself.
std::string menu_list(const export_contents& c, const menu_table& table, const char* label,
                      bool skip_heading) {
    std::string out = "<ul class=\"menu\" aria-label=\"" + std::string(label) + "\">\n";
    for (int16_t row = 0; row < table.rows; ++row) {
        const char* title = table.title[row];
        std::string words = title_utf8(title);
        // A row that cannot be selected is a separator when its title has no words and a heading
        // otherwise; neither is looked up among the texts.
        if (!title_selectable(title)) {
            if (words.empty())
                out += "<li class=\"separator\"><hr /></li>\n";
            else if (!skip_heading)
                out += "<li class=\"heading\">" + escape_markup(words) + "</li>\n";
            continue;
        }
        // The first article row opens the other menu instead of a text, so it links to the
        // info-menu id that index_html puts on the second nav. The two must stay the same.
        if (&table == &article_table && row == 0) {
            out += "<li><a href=\"#info-menu\">" + escape_markup(words) + "</a></li>\n";
            continue;
        }
        const text_entry* t = text_of(c, table, row);
        if (t)
            out += "<li><a href=\"" + t->name() + ".html\">" + escape_markup(words) + "</a></li>\n";
        else
            out += "<li>" + escape_markup(words) + "</li>\n";
    }
    return out + "</ul>\n";
}

// Callback for page_section. The context has to be the exact pair type that put_web_page builds,
// because the cast from void* checks nothing. A picture whose file was not written gives an empty
// reference.
picture_ref web_picture(const void* context, int number, int page) {
    const auto* pair =
        static_cast<const std::pair<const export_contents*, const text_entry*>*>(context);
    const picture_entry& p = pair->first->pictures[number];
    if (!pair->first->has(p.file_name())) return {};
    return {p.file_name(), p.width, p.height, picture_alt(p, pair->second->title, page)};
}

// A section of links to those of the files that were written; nothing when none was.
std::string links_section(const export_contents& c, const char* heading,
                          std::initializer_list<std::pair<const char*, const char*>> links) {
    // The file name serves both as the key for has and as the link, so it is relative to the
    // folder of index.html. The words go in unescaped and must be valid markup.
    std::string items;
    for (const auto& [file, words] : links)
        if (c.has(file))
            items += "<li><a href=\"" + std::string(file) + "\">" + words + "</a></li>\n";
    if (items.empty()) return "";
    return "<section>\n<h2>" + std::string(heading) + "</h2>\n<ul>\n" + items +
           "</ul>\n</section>\n";
}

std::string index_html(const export_contents& c) {
    std::string out = head(c, issue_title);
    out += "<header>\n<h1>" + std::string(issue_title) + "</h1>\n<p class=\"headline\">" +
           issue_headline + "</p>\n</header>\n<main>\n";
    // The menus beside the menu picture, as on the reader's screen.
    out += "<div class=\"front\">\n<div>\n<nav aria-label=\"Főmenü\">\n<h2>Főmenü</h2>\n" +
           menu_list(c, article_table, "Főmenü", false) + "</nav>\n";
    // The info table's first title becomes the h2 here, which is why menu_list is told to skip
    // headings: it would otherwise appear twice.
    out += "<nav id=\"info-menu\" aria-label=\"" + escape_markup(title_utf8(info_table.title[0])) +
           "\">\n<h2>" + escape_markup(title_utf8(info_table.title[0])) + "</h2>\n" +
           menu_list(c, info_table, "Információk", true) + "</nav>\n</div>\n";
    const picture_entry& menu = c.pictures[menu_picture];
    if (c.has(menu.file_name()))
        out += "<p class=\"picture\"><img src=\"" + menu.file_name() + "\" alt=\"" +
               escape_markup(picture_alt(menu, "a főmenü mellett")) + "\" width=\"" +
               std::to_string(menu.width) + "\" height=\"" + std::to_string(menu.height) +
               "\" /></p>\n";
    out += "</div>\n";
    out += links_section(c, "Képernyőképek",
                         {{"screens/menu.png", "a főmenü"},
                          {"screens/info-menu.png", "az információk menüje"},
                          {"screens/help.png", "a súgó"}});
    out += links_section(c, "Fájlok",
                         {{"valtorin-09.epub", "Az e-könyv (EPUB)"},
                          {"valtorin-09.txt", "Minden szöveg egy fájlban (UTF-8)"},
                          {"README.txt", "Mi micsoda ebben a mappában (README.txt)"}});
    return out + "</main>\n" + tail(c);
}

} // namespace

// Describes a picture in one phrase. With a page above 0, belongs_to is a text's title: picture 7
// on page 2 starts with "07. kép a(z)" and ends that part with "2. oldalán". Otherwise belongs_to
// is a ready phrase put after a comma. The result is plain text, which index_html escapes before
// it goes into an attribute.
std::string picture_alt(const picture_entry& p, const std::string& belongs_to, int page) {
    std::string out = picture_number(p.number) + ". kép";
    if (page > 0)
        out += " a(z) „" + belongs_to + "” című szöveg " + std::to_string(page) + ". oldalán";
    else
        out += ", " + belongs_to;
    // What the issue's picture table says of its pictures.
    const char* kind = p.number == frame_picture                           ? "a képernyő kerete"
                       : (p.number >= 1 && p.number <= 4) || p.number == 6 ? "portréfénykép"
                                                                           : "fekete-fehér metszet";
    return out + ": " + kind + ", " + std::to_string(p.width) + " × " + std::to_string(p.height) +
           " képpont";
}

// The layout must be the one put_web_page gives to page_section, so that the styles fit the
// markup.
std::string web_style_sheet() {
    return style_sheet(picture_layout::in_place);
}

// The index must be below c.texts.size(), and c.pages must have an entry at the same index. The
// first put that fails ends the work with false, leaving the page without its closing tags.
bool put_web_page(const export_contents& c, size_t index, output_file* file) {
    const text_entry& t = c.texts[index];
    std::string out = head(c, t.title + " – " + issue_title);
    out += "<header>\n<nav aria-label=\"Lapozás\"><ul>\n<li><a "
           "href=\"index.html\">Tartalom</a></li>\n";
    if (index > 0) {
        const text_entry& p = c.texts[index - 1];
        out += "<li><a rel=\"prev\" href=\"" + p.name() +
               ".html\">Előző: " + escape_markup(p.title) + "</a></li>\n";
    }
    // Written as index + 1 < size because size - 1 would wrap round for an empty list. With three
    // texts, index 0 has only a next link, 1 has both and 2 only a previous one.
    if (index + 1 < c.texts.size()) {
        const text_entry& n = c.texts[index + 1];
        out += "<li><a rel=\"next\" href=\"" + n.name() +
               ".html\">Következő: " + escape_markup(n.title) + "</a></li>\n";
    }
    out += "</ul></nav>\n<h1>" + escape_markup(t.title) + "</h1>\n</header>\n<main>\n";
    const std::string audio = export_contents::audio_name(t);
    if (c.has(audio))
        out += "<p class=\"narration\"><audio controls=\"controls\" preload=\"none\" src=\"" +
               audio + "\" aria-label=\"A szöveg felolvasva\"></audio></p>\n";
    if (!file->put(out)) return false;
    // Lives on this stack frame, which is enough because it is handed over only for the
    // page_section calls in the loop below.
    std::pair<const export_contents*, const text_entry*> context{&c, &t};
    const auto& pages = c.pages[index];
    for (size_t p = 0; p < pages.size(); ++p) {
        // screen_name takes the page counted from 0, page_section counted from 1: the first page
        // is p = 0 here and 1 there. A screen that was not written is passed as an empty name.
        std::string screen = export_contents::screen_name(t, p);
        if (!file->put(page_section(pages[p], static_cast<int>(p + 1), picture_layout::in_place,
                                    web_picture, &context, c.has(screen) ? screen : "")))
            return false;
    }
    return file->put("</main>\n" + tail(c));
}

std::string web_index(const export_contents& contents) {
    return index_html(contents);
}
