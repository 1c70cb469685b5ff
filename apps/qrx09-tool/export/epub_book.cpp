/*
 * Builds the e-book, an EPUB 3 file, as a zip archive. write_epub composes the cover, title, text
 * and overlay documents first, because these settle which pictures the book uses; the package
 * document, which has to list the book's files, is made from that set. Then a zip_writer takes the
 * documents from memory and the pictures and audio from the export's folder, so those must be on
 * disk already. An entry that fails is remembered by the writer and shows when the archive is
 * closed.
 */
#include "export/epub_book.h"

#include "content/menu_tables.h"
#include "export/page_markup.h"
#include "export/zip_library.h"
#include "platform/calendar.h"

#include <algorithm>
#include <deque>
#include <set>

namespace {

// Leaves the body open for the caller, who ends the document with xhtml_tail. The title is escaped
// here, while css goes in as it is and must be a path relative to the document: "../style.css"
// from the text folder, "style.css" from the folder above.
std::string xhtml_head(const std::string& title, const std::string& css) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE html>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\" lang=\"hu\" xml:lang=\"hu\">\n"
           "<head>\n<meta charset=\"utf-8\" />\n<title>" +
           escape_markup(title) + "</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"" +
           css + "\" />\n</head>\n<body>\n";
}

const char* const xhtml_tail = "</body>\n</html>\n";

// What book_picture needs to know, handed through page_section as an untyped pointer. It holds
// pointers only, so all three objects must outlive the call.
struct book_context {
    const export_contents* contents;
    const text_entry* text;
    std::set<int>* used;
};

// Gives an empty reference when the picture's file was not exported. The number then stays out of
// the used set, so the package does not list a file that the archive lacks.
picture_ref book_picture(const void* context, int number, int page) {
    const auto* b = static_cast<const book_context*>(context);
    const picture_entry& p = b->contents->pictures[number];
    if (!b->contents->has(p.file_name())) return {};
    b->used->insert(number);
    return {"../" + p.file_name(), p.width, p.height, picture_alt(p, b->text->title, page)};
}

// A text counts as narrated when it has both line clips and an audio file. The clips may be fewer
// than the texts, hence the test of the index first. The package document and write_epub both ask
// here, which keeps the manifest and the archive in agreement.
bool narrated(const export_contents& c, size_t index) {
    return index < c.clips.size() && !c.clips[index].empty() &&
           c.has(export_contents::audio_name(c.texts[index]));
}

// Pages are handed on counted from 1, the same count that page_list uses in its print-N links.
std::string text_document(const export_contents& c, const text_entry& t,
                          const std::vector<text_page>& pages, std::set<int>* used) {
    std::string out = xhtml_head(t.title, "../style.css");
    out += "<section epub:type=\"chapter\" role=\"doc-chapter\" aria-labelledby=\"title\">\n"
           "<h1 id=\"title\">" +
           escape_markup(t.title) + "</h1>\n";
    book_context context{&c, &t, used};
    for (size_t p = 0; p < pages.size(); ++p)
        out += page_section(pages[p], static_cast<int>(p + 1), picture_layout::between,
                            book_picture, &context, "");
    return out + "</section>\n" + xhtml_tail;
}

std::string title_document(const export_contents& c, std::set<int>* used) {
    std::string out = xhtml_head(issue_title, "style.css");
    out += "<section aria-labelledby=\"title\">\n<h1 id=\"title\">" + std::string(issue_title) +
           "</h1>\n<p class=\"headline\">" + issue_headline + "</p>\n<p>TAVERO, 1996</p>\n";
    const picture_entry& menu = c.pictures[menu_picture];
    if (c.has(menu.file_name())) {
        // Recording the number is what brings the picture into the manifest and the archive; an
        // image shown without it would have no file in the book.
        used->insert(menu_picture);
        out += "<p class=\"picture\"><img src=\"" + menu.file_name() + "\" alt=\"" +
               escape_markup(picture_alt(menu, "a főmenü mellett")) + "\" width=\"" +
               std::to_string(menu.width) + "\" height=\"" + std::to_string(menu.height) +
               "\" /></p>\n";
    }
    return out + "</section>\n" + xhtml_tail;
}

// Does not test that the frame's file exists or record its number; write_epub does both before it
// calls this.
std::string cover_document(const picture_entry& frame) {
    std::string out = xhtml_head(issue_title, "style.css");
    return out + "<section aria-label=\"Borító\">\n<p class=\"picture\"><img epub:type=\"cover\" " +
           "role=\"doc-cover\" src=\"" + frame.file_name() + "\" alt=\"" +
           escape_markup(picture_alt(frame, "a borító")) + "\" width=\"" +
           std::to_string(frame.width) + "\" height=\"" + std::to_string(frame.height) +
           "\" /></p>\n</section>\n" + xhtml_tail;
}

// Tables are told apart by address, so a text must point to the very table object passed in.
// Returns null when the row has no exported text; otherwise the pointer stays valid as long as
// c.texts is not changed.
const text_entry* text_of(const export_contents& c, const menu_table& table, int16_t row) {
    for (const text_entry& t : c.texts)
        if (t.table == &table && t.row == row) return &t;
    return nullptr;
}

// Turns the rows of a menu into list entries in menu order. A row without an exported text is left
// out, so the contents do not link to a document that is not in the book.
std::string nav_items(const export_contents& c, const menu_table& table) {
    std::string out;
    for (int16_t row = 0; row < table.rows; ++row) {
        const std::string words = title_utf8(table.title[row]);
        // Row 0 of the main menu stands for the information menu and becomes a nested list. The
        // call goes one level deep, since info_table is not article_table. With no entries inside,
        // the heading is dropped too, because EPUB does not allow an empty list there.
        if (&table == &article_table && row == 0) {
            std::string inner = nav_items(c, info_table);
            if (!inner.empty())
                out += "<li><span>" + escape_markup(words) + "</span>\n<ol>\n" + inner +
                       "</ol></li>\n";
            continue;
        }
        if (const text_entry* t = text_of(c, table, row))
            out += "<li><a href=\"text/" + t->name() + ".xhtml\">" + escape_markup(words) +
                   "</a></li>\n";
    }
    return out;
}

// The reader's pages are the book's print pages: "TITLE, N. oldal", each text's from 1.
std::string page_list(const export_contents& c) {
    std::string out;
    // pages runs parallel to texts: pages[i] holds the pages of texts[i].
    for (size_t i = 0; i < c.texts.size(); ++i)
        for (size_t p = 1; p <= c.pages[i].size(); ++p)
            out += "<li><a href=\"text/" + c.texts[i].name() + ".xhtml#print-" + std::to_string(p) +
                   "\">" + escape_markup(c.texts[i].title) + ", " + std::to_string(p) +
                   ". oldal</a></li>\n";
    return out;
}

// Holds the three navigation lists of the book: contents, page list and landmarks. The last two
// are marked hidden, so they are not drawn as part of the page but a reading system can still use
// them.
std::string nav_document(const export_contents& c, bool cover) {
    std::string out = xhtml_head("Tartalom", "style.css");
    out += "<nav epub:type=\"toc\" role=\"doc-toc\" id=\"toc\" aria-labelledby=\"toc-title\">\n"
           "<h1 id=\"toc-title\">Tartalom</h1>\n<ol>\n"
           "<li><a href=\"title.xhtml\">" +
           std::string(issue_title) + "</a></li>\n" + nav_items(c, article_table) +
           "</ol>\n</nav>\n";
    // One entry a page: appended in place, never copied.
    std::string pages = page_list(c);
    // Skipped as a whole when there are no pages, since a list without entries is not valid here.
    if (!pages.empty()) {
        out += "<nav epub:type=\"page-list\" role=\"doc-pagelist\" id=\"page-list\" "
               "aria-labelledby=\"page-list-title\" hidden=\"hidden\">\n"
               "<h2 id=\"page-list-title\">Oldalak</h2>\n<ol>\n";
        out += pages;
        out += "</ol>\n</nav>\n";
    }
    out += "<nav epub:type=\"landmarks\" id=\"landmarks\" aria-labelledby=\"landmarks-title\" "
           "hidden=\"hidden\">\n<h2 id=\"landmarks-title\">Tájékozódási pontok</h2>\n<ol>\n";
    // The cover is named only if it was made; a landmark without its document would be a broken
    // link.
    if (cover) out += "<li><a epub:type=\"cover\" href=\"cover.xhtml\">Borító</a></li>\n";
    out += "<li><a epub:type=\"titlepage\" href=\"title.xhtml\">Címlap</a></li>\n";
    if (!c.texts.empty())
        out += "<li><a epub:type=\"bodymatter\" href=\"text/" + c.texts.front().name() +
               ".xhtml\">" + escape_markup(c.texts.front().title) + "</a></li>\n";
    out += "</ol>\n</nav>\n";
    return out + xhtml_tail;
}

// A SMIL clock value, h:mm:ss.fff.
std::string clock_value(double seconds) {
    // Rounds to whole milliseconds once, before splitting, so that a carry runs through: 59.9996
    // seconds become 60000 ms and "0:01:00.000". Rounding the seconds on their own could print
    // 60.000. A time of 3725.25 seconds gives "1:02:05.250".
    auto ms = static_cast<long long>(seconds * 1000 + 0.5);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60,
                  ms / 1000 % 60, ms % 1000);
    return buffer;
}

// The end of the last clip is the length of the whole, which holds as long as the clips are in
// time order and counted from the start of the audio.
double duration(const std::vector<line_clip>& clips) {
    return clips.empty() ? 0 : clips.back().end;
}

// Pairs each narrated line of a text with its stretch of the audio, so a reading system can mark
// the line while it is spoken. The target comes from line_id, so the text document has to carry
// the same ids on its lines. The par ids count through the whole text and do not start again at
// each page.
std::string overlay_document(const export_contents& c, size_t index) {
    const text_entry& t = c.texts[index];
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<smil xmlns=\"http://www.w3.org/ns/SMIL\" version=\"3.0\">\n<body>\n";
    int n = 0;
    for (const line_clip& clip : c.clips[index])
        out += "<par id=\"line-" + std::to_string(++n) + "\"><text src=\"" + t.name() + ".xhtml#" +
               export_contents::line_id(clip.page, clip.line) + "\"/><audio src=\"../" +
               export_contents::audio_name(t) + "\" clipBegin=\"" + clock_value(clip.begin) +
               "\" clipEnd=\"" + clock_value(clip.end) + "\"/></par>\n";
    return out + "</body>\n</smil>\n";
}

// Writes the three parts of the package: metadata, the manifest of the book's files and the spine
// with their reading order. It works from the same texts, used set, cover flag and narrated test
// as write_epub, and the two have to be changed together: an entry added to the archive there
// needs its item here.
std::string package_document(const export_contents& c, const std::set<int>& used, bool cover,
                             const book_facts& facts) {
    // The audio is summed up before anything is written, because the metadata that depends on it
    // stands ahead of the manifest.
    bool any_audio = false;
    double total = 0;
    for (size_t i = 0; i < c.texts.size(); ++i)
        if (narrated(c, i)) {
            any_audio = true;
            total += duration(c.clips[i]);
        }
    std::string out =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
        "unique-identifier=\"book-id\" xml:lang=\"hu\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "<dc:identifier id=\"book-id\">" +
        escape_markup(facts.identifier) + "</dc:identifier>\n<dc:title>" + issue_title +
        "</dc:title>\n<dc:creator>TAVERO</dc:creator>\n<dc:publisher>TAVERO</dc:publisher>\n"
        "<dc:date>1996</dc:date>\n<dc:description xml:lang=\"en\">" +
        escape_markup(facts.description) +
        "</dc:description>\n<dc:language>hu</dc:language>\n"
        "<dc:contributor id=\"tool\">" +
        escape_markup(facts.generator) +
        "</dc:contributor>\n"
        "<meta refines=\"#tool\" property=\"role\" scheme=\"marc:relators\">bkp</meta>\n"
        // The print pages are the reader's pages of the content file.
        "<dc:source id=\"pagination\">urn:sha256:" +
        facts.source_sha256 +
        "</dc:source>\n<meta refines=\"#pagination\" property=\"source-of\">pagination</meta>\n"
        "<meta property=\"dcterms:modified\">" +
        utc_timestamp(facts.modified) + "</meta>\n";
    out += "<meta property=\"schema:accessMode\">textual</meta>\n"
           "<meta property=\"schema:accessMode\">visual</meta>\n";
    if (any_audio) out += "<meta property=\"schema:accessMode\">auditory</meta>\n";
    out += "<meta property=\"schema:accessModeSufficient\">textual</meta>\n"
           "<meta property=\"schema:accessModeSufficient\">textual,visual</meta>\n";
    for (const char* feature : {"structuralNavigation", "tableOfContents", "readingOrder",
                                "alternativeText", "pageNavigation", "printPageNumbers"})
        out +=
            "<meta property=\"schema:accessibilityFeature\">" + std::string(feature) + "</meta>\n";
    if (any_audio)
        out += "<meta property=\"schema:accessibilityFeature\">synchronizedAudioText</meta>\n";
    out += "<meta property=\"schema:accessibilityHazard\">none</meta>\n"
           "<meta property=\"schema:accessibilitySummary\" xml:lang=\"en\">Every text of the issue "
           "as text in "
           "reading order, each under a heading, with the reader's pages as the page list; "
           "every picture has an alternative text naming its text and page; box and block "
           "drawings are hidden from assistive technology behind the word \"rajz\" (drawing)" +
           std::string(any_audio ? "; every line is read aloud in Hungarian by a speech "
                                   "synthesizer, highlighted as it is read"
                                 : "") +
           ".</meta>\n";
    // Each overlay gets its own duration, tied by refines to its item in the manifest, and the one
    // without refines is the total. EPUB expects the total to match the sum of the parts. The
    // active class is the one a reading system puts on the line being read.
    if (any_audio) {
        for (size_t i = 0; i < c.texts.size(); ++i)
            if (narrated(c, i))
                out += "<meta property=\"media:duration\" refines=\"#smil-" + c.texts[i].name() +
                       "\">" + clock_value(duration(c.clips[i])) + "</meta>\n";
        out += "<meta property=\"media:duration\">" + clock_value(total) +
               "</meta>\n<meta property=\"media:narrator\">espeak-ng</meta>\n"
               "<meta property=\"media:active-class\">-epub-media-overlay-active</meta>\n";
    }
    // The mimetype entry, the container and the package document itself do not belong in the
    // manifest, so they have no item here.
    out += "</metadata>\n<manifest>\n"
           "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
           "properties=\"nav\"/>\n"
           "<item id=\"style\" href=\"style.css\" media-type=\"text/css\"/>\n"
           "<item id=\"title\" href=\"title.xhtml\" media-type=\"application/xhtml+xml\"/>\n";
    if (cover)
        out += "<item id=\"cover\" href=\"cover.xhtml\" media-type=\"application/xhtml+xml\"/>\n";
    for (size_t i = 0; i < c.texts.size(); ++i) {
        const text_entry& t = c.texts[i];
        out += "<item id=\"" + t.name() + "\" href=\"text/" + t.name() +
               ".xhtml\" media-type=\"application/xhtml+xml\"" +
               (narrated(c, i) ? " media-overlay=\"smil-" + t.name() + "\"" : "") + "/>\n";
        // The id written here is the one that media-overlay above and the duration in the metadata
        // point to, so the "smil-" prefix has to be the same in all three places.
        if (narrated(c, i))
            out += "<item id=\"smil-" + t.name() + "\" href=\"text/" + t.name() +
                   ".smil\" media-type=\"application/smil+xml\"/>\n<item id=\"audio-" + t.name() +
                   "\" href=\"" + export_contents::audio_name(t) +
                   "\" media-type=\"audio/mpeg\"/>\n";
    }
    // A set holds each number once and in rising order, so a picture shown in several texts has a
    // single item and the output does not depend on which text came first. The frame picture is
    // marked as the cover image for library views.
    for (int n : used) {
        const std::string file = c.pictures[n].file_name();
        out += "<item id=\"picture-" + std::to_string(n) + "\" href=\"" + file +
               "\" media-type=\"image/png\"" +
               (n == frame_picture ? " properties=\"cover-image\"" : "") + "/>\n";
    }
    out += "</manifest>\n<spine>\n";
    // Being non-linear, the cover lies outside the main reading order; the landmarks still lead to
    // it.
    if (cover) out += "<itemref idref=\"cover\" linear=\"no\"/>\n";
    out += "<itemref idref=\"title\"/>\n";
    for (const text_entry& t : c.texts) out += "<itemref idref=\"" + t.name() + "\"/>\n";
    return out + "</spine>\n</package>\n";
}

// The path named here must be the entry name that write_epub gives the package document, as a
// reading system finds the book through it.
const char* const container_document =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
    "<rootfiles>\n<rootfile full-path=\"EPUB/package.opf\" "
    "media-type=\"application/oebps-package+xml\"/>\n</rootfiles>\n</container>\n";

// Writes an archive through the function table from load_zip_library. The order is open, then add
// and add_file, then close; after a failed open the object can only be destroyed. A failed
// addition clears ok_, so callers need not test each one and learn of it from close.
class zip_writer {
  public:
    bool open(const std::filesystem::path& path, std::string* error, int* error_number) {
        z_ = load_zip_library(error);
        if (!z_) return false;
        int code = 0;
        // ZIP_EXCL refuses a path that already exists, so an older book has to be out of the way
        // before this call.
        zip_ = z_->open(path.string().c_str(), ZIP_CREATE | ZIP_EXCL, &code);
        if (!zip_) {
            zip_error_t e;
            // A failed open leaves no archive to ask for its error, only the code, so an error
            // object is made from the code for the message and released again.
            z_->error_init_with_code(&e, code);
            *error = "cannot write " + path.string() + ": " + z_->error_strerror(&e);
            // error_number is set only when the cause is a system error; otherwise it keeps the
            // caller's value, which write_epub sets to 0 beforehand.
            if (z_->error_system_type(&e) == ZIP_ET_SYS) *error_number = z_->error_code_system(&e);
            z_->error_fini(&e);
        }
        return zip_ != nullptr;
    }
    // Drops the archive without writing it on every way out except a successful close, which sets
    // zip_ to null.
    ~zip_writer() {
        if (zip_) z_->discard(zip_);
    }
    bool add(const std::string& name, std::string bytes, bool store) {
        // libzip reads the buffer when the archive is closed and does not copy it here; the final
        // 0 below leaves its ownership with this object. A deque does not move its strings when
        // one is added at the end, so the pointers handed out earlier stay valid.
        kept_.push_back(std::move(bytes));
        zip_source_t* source = z_->source_buffer(zip_, kept_.back().data(), kept_.back().size(), 0);
        return add_source(name, source, store);
    }
    bool add_file(const std::string& name, const std::filesystem::path& file) {
        // Takes the whole file, from offset 0 to its end, and stores it uncompressed.
        return add_source(name, z_->source_file(zip_, file.string().c_str(), 0, -1), true);
    }
    bool close(std::string* error, int* error_number) {
        // With a failed addition behind it the archive is not written at all. When close itself
        // fails, libzip keeps the archive open, so its error can still be read below and the
        // destructor discards it.
        if (ok_ && z_->close(zip_) == 0) {
            zip_ = nullptr;
            return true;
        }
        *error = std::string("cannot write the e-book: ") + z_->strerror(zip_);
        zip_error_t* e = z_->get_error(zip_);
        if (z_->error_system_type(e) == ZIP_ET_SYS) *error_number = z_->error_code_system(e);
        return false;
    }

  private:
    bool add_source(const std::string& name, zip_source_t* source, bool store) {
        if (!source) return ok_ = false;
        zip_int64_t index = z_->file_add(zip_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // libzip takes over the source only when the addition succeeds; after a failure it
            // still belongs to this code and has to be freed here.
            z_->source_free(source);
            return ok_ = false;
        }
        // The pictures are compressed already; the mimetype entry must be stored.
        z_->set_file_compression(zip_, static_cast<zip_uint64_t>(index),
                                 store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        // In UTC, so that the book is the same bytes wherever it is made.
        std::tm tm = utc_calendar_time(mtime);
        // The zip format packs a time into 16 bits with seconds in steps of two: 13:45:30 becomes
        // 13 << 11 | 45 << 5 | 15 = 28079, and 13:45:31 gives the same.
        auto time = static_cast<zip_uint16_t>(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
        // Years count from 1980 here and from 1900 in tm_year, hence the 80; tm_mon starts at 0,
        // hence the 1. An earlier year is held at 1980, since a negative number would spill over
        // the other fields.
        auto date = static_cast<zip_uint16_t>(std::max(tm.tm_year - 80, 0) << 9 |
                                              (tm.tm_mon + 1) << 5 | tm.tm_mday);
        z_->file_set_dostime(zip_, static_cast<zip_uint64_t>(index), time, date, 0);
        return true;
    }

    const zip_library* z_ = nullptr;
    zip_t* zip_ = nullptr;
    std::deque<std::string> kept_; // the buffers live until the archive is closed
    bool ok_ = true;

  public:
    // The time stamped on each entry as it is added, so it has to be set before the first add.
    std::time_t mtime = 0;
};

} // namespace

std::string book_description(const export_contents& c, uint64_t content_size,
                             const std::vector<std::string>& problems) {
    std::string out = std::string(issue_title) + " (" + issue_headline +
                      "), a Hungarian disk magazine published by TAVERO in 1996: its " +
                      std::to_string(c.texts.size()) +
                      " texts with their pictures, as its reader shows them, exported from its "
                      "content file (" +
                      content_file_name + ").";
    // The book says so itself when its source differs in length from the issue, in either
    // direction, since a reader of the book alone does not see the export's manifest.
    if (content_size != content_file_size)
        out += " This copy is not the issue as it was published: its content file is " +
               std::to_string(content_size) + " bytes long, where the issue's is " +
               std::to_string(content_file_size) + " bytes.";
    if (!problems.empty())
        out += " The content file is damaged: " + std::to_string(problems.size()) +
               (problems.size() == 1 ? " fault was" : " faults were") +
               " found (listed under \"problems\" in the export's manifest.json), so parts of "
               "the issue are missing or blank here.";
    return out;
}

bool write_epub(const export_contents& contents, const std::filesystem::path& root,
                const std::filesystem::path& path, const book_facts& facts, std::string* error,
                int* error_number) {
    *error_number = 0;
    // Filled by the cover test and the documents below, then read by the package document and by
    // the loop that adds the picture files.
    std::set<int> used;
    const picture_entry& frame = contents.pictures[frame_picture];
    bool cover = contents.has(frame.file_name());
    if (cover) used.insert(frame_picture);
    std::vector<std::pair<std::string, std::string>> documents;
    if (cover) documents.emplace_back("EPUB/cover.xhtml", cover_document(frame));
    documents.emplace_back("EPUB/title.xhtml", title_document(contents, &used));
    for (size_t i = 0; i < contents.texts.size(); ++i) {
        // Composed for its text and for its effect on used, so this loop has to finish before
        // package_document runs.
        documents.emplace_back(
            "EPUB/text/" + contents.texts[i].name() + ".xhtml",
            text_document(contents, contents.texts[i], contents.pages[i], &used));
        if (narrated(contents, i))
            documents.emplace_back("EPUB/text/" + contents.texts[i].name() + ".smil",
                                   overlay_document(contents, i));
    }
    // The archive is opened only after the documents are composed; returning early from here on
    // leaves the clean-up to its destructor.
    zip_writer zip;
    zip.mtime = facts.modified;
    if (!zip.open(path, error, error_number)) return false;
    // EPUB requires this entry to come first and to be stored uncompressed, so that the file type
    // can be read at a fixed place. Nothing may be added before it.
    zip.add("mimetype", "application/epub+zip", true);
    // The results of these calls are not tested, because the writer remembers a failure and close
    // returns it.
    zip.add("META-INF/container.xml", container_document, false);
    zip.add("EPUB/package.opf", package_document(contents, used, cover, facts), false);
    zip.add("EPUB/nav.xhtml", nav_document(contents, cover), false);
    zip.add("EPUB/style.css", style_sheet(picture_layout::between), false);
    for (auto& [name, text] : documents) zip.add(name, std::move(text), false);
    for (int n : used) {
        const std::string file = contents.pictures[n].file_name();
        // The path inside the book is the path inside the export's folder with "EPUB/" in front,
        // which is why the documents can link to the same relative names.
        zip.add_file("EPUB/" + file, root / file);
    }
    for (size_t i = 0; i < contents.texts.size(); ++i)
        if (narrated(contents, i)) {
            const std::string file = export_contents::audio_name(contents.texts[i]);
            zip.add_file("EPUB/" + file, root / file);
        }
    // This is where libzip reads the buffers and files and writes the archive, so a full disk or
    // an unreadable picture can come to light as late as here.
    return zip.close(error, error_number);
}
