#include "export/epub_book.h"

#include "content/menu_tables.h"
#include "export/page_markup.h"
#include "export/zip_library.h"

#include <deque>
#include <set>

namespace {

std::string xhtml_head(const std::string& title, const std::string& css) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE html>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\" lang=\"hu\" xml:lang=\"hu\">\n"
           "<head>\n<meta charset=\"utf-8\" />\n<title>" +
           escape_markup(title) + "</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"" +
           css + "\" />\n</head>\n<body>\n";
}

const char* const xhtml_tail = "</body>\n</html>\n";

struct book_context {
    const export_contents* contents;
    const text_entry* text;
    std::set<int>* used;
};

picture_ref book_picture(const void* context, int number) {
    const auto* b = static_cast<const book_context*>(context);
    const picture_entry& p = b->contents->pictures[number];
    if (!b->contents->has(p.file_name())) return {};
    b->used->insert(number);
    return {"../" + p.file_name(), p.width, p.height, picture_alt(number, b->text->title)};
}

std::string text_document(const export_contents& c, const text_entry& t,
                          const std::vector<text_page>& pages, std::set<int>* used) {
    std::string out = xhtml_head(t.title, "../style.css");
    out += "<section epub:type=\"chapter\">\n<h1>" + escape_markup(t.title) + "</h1>\n";
    book_context context{&c, &t, used};
    for (size_t p = 0; p < pages.size(); ++p)
        out += page_section(pages[p], static_cast<int>(p + 1), picture_layout::between,
                            book_picture, &context, "");
    return out + "</section>\n" + xhtml_tail;
}

std::string title_document(const export_contents& c, std::set<int>* used) {
    std::string out = xhtml_head(issue_title, "style.css");
    out += "<section epub:type=\"titlepage\">\n<h1>" + std::string(issue_title) +
           "</h1>\n<p class=\"headline\">" + issue_headline + "</p>\n";
    const picture_entry& menu = c.pictures[menu_picture];
    if (c.has(menu.file_name())) {
        used->insert(menu_picture);
        out += "<p class=\"picture\"><img src=\"" + menu.file_name() + "\" alt=\"" +
               escape_markup(picture_alt(menu_picture, "a főmenü")) + "\" width=\"" +
               std::to_string(menu.width) + "\" height=\"" + std::to_string(menu.height) +
               "\" /></p>\n";
    }
    return out + "</section>\n" + xhtml_tail;
}

const text_entry* text_of(const export_contents& c, const menu_table& table, int16_t row) {
    for (const text_entry& t : c.texts)
        if (t.table == &table && t.row == row) return &t;
    return nullptr;
}

std::string nav_items(const export_contents& c, const menu_table& table) {
    std::string out;
    for (int16_t row = 0; row < table.rows; ++row) {
        const std::string words = title_utf8(table.title[row]);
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

std::string nav_document(const export_contents& c) {
    std::string out = xhtml_head("Tartalom", "style.css");
    out += "<nav epub:type=\"toc\" id=\"toc\">\n<h1>Tartalom</h1>\n<ol>\n"
           "<li><a href=\"title.xhtml\">" +
           std::string(issue_title) + "</a></li>\n" + nav_items(c, article_table) +
           "</ol>\n</nav>\n";
    return out + xhtml_tail;
}

std::string timestamp(std::time_t t) {
    char buffer[32];
    std::tm tm{};
    gmtime_r(&t, &tm);
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

std::string package_document(const export_contents& c, const std::set<int>& used,
                             const std::string& identifier, std::time_t modified) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
        "unique-identifier=\"book-id\" xml:lang=\"hu\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "<dc:identifier id=\"book-id\">" +
        escape_markup(identifier) + "</dc:identifier>\n<dc:title>" + issue_title +
        "</dc:title>\n<dc:language>hu</dc:language>\n<meta property=\"dcterms:modified\">" +
        timestamp(modified) +
        "</meta>\n</metadata>\n<manifest>\n"
        "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
        "properties=\"nav\"/>\n"
        "<item id=\"style\" href=\"style.css\" media-type=\"text/css\"/>\n"
        "<item id=\"title\" href=\"title.xhtml\" media-type=\"application/xhtml+xml\"/>\n";
    for (const text_entry& t : c.texts)
        out += "<item id=\"" + t.name() + "\" href=\"text/" + t.name() +
               ".xhtml\" media-type=\"application/xhtml+xml\"/>\n";
    for (int n : used) {
        const std::string file = c.pictures[n].file_name();
        out += "<item id=\"picture-" + std::to_string(n) + "\" href=\"" + file +
               "\" media-type=\"image/png\"/>\n";
    }
    out += "</manifest>\n<spine>\n<itemref idref=\"title\"/>\n";
    for (const text_entry& t : c.texts) out += "<itemref idref=\"" + t.name() + "\"/>\n";
    return out + "</spine>\n</package>\n";
}

const char* const container_document =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
    "<rootfiles>\n<rootfile full-path=\"EPUB/package.opf\" "
    "media-type=\"application/oebps-package+xml\"/>\n</rootfiles>\n</container>\n";

class zip_writer {
  public:
    bool open(const std::filesystem::path& path, std::string* error, int* error_number) {
        z_ = load_zip_library(error);
        if (!z_) return false;
        int code = 0;
        zip_ = z_->open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
        if (!zip_) {
            zip_error_t e;
            z_->error_init_with_code(&e, code);
            *error = "cannot write " + path.string() + ": " + z_->error_strerror(&e);
            if (z_->error_system_type(&e) == ZIP_ET_SYS) *error_number = z_->error_code_system(&e);
            z_->error_fini(&e);
        }
        return zip_ != nullptr;
    }
    ~zip_writer() {
        if (zip_) z_->discard(zip_);
    }
    bool add(const std::string& name, std::string bytes, bool store) {
        kept_.push_back(std::move(bytes));
        zip_source_t* source = z_->source_buffer(zip_, kept_.back().data(), kept_.back().size(), 0);
        return add_source(name, source, store);
    }
    bool add_file(const std::string& name, const std::filesystem::path& file) {
        return add_source(name, z_->source_file(zip_, file.c_str(), 0, -1), true);
    }
    bool close(std::string* error, int* error_number) {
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
            z_->source_free(source);
            return ok_ = false;
        }
        // The pictures are compressed already; the mimetype entry must be stored.
        z_->set_file_compression(zip_, static_cast<zip_uint64_t>(index),
                                 store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        z_->file_set_mtime(zip_, static_cast<zip_uint64_t>(index), mtime, 0);
        return true;
    }

    const zip_library* z_ = nullptr;
    zip_t* zip_ = nullptr;
    std::deque<std::string> kept_; // the buffers live until the archive is closed
    bool ok_ = true;

  public:
    std::time_t mtime = 0;
};

} // namespace

bool write_epub(const export_contents& contents, const std::filesystem::path& root,
                const std::filesystem::path& path, const std::string& identifier,
                std::time_t modified, std::string* error, int* error_number) {
    *error_number = 0;
    std::set<int> used;
    std::vector<std::pair<std::string, std::string>> documents;
    documents.emplace_back("EPUB/title.xhtml", title_document(contents, &used));
    for (size_t i = 0; i < contents.texts.size(); ++i)
        documents.emplace_back(
            "EPUB/text/" + contents.texts[i].name() + ".xhtml",
            text_document(contents, contents.texts[i], contents.pages[i], &used));
    zip_writer zip;
    zip.mtime = modified;
    if (!zip.open(path, error, error_number)) return false;
    zip.add("mimetype", "application/epub+zip", true);
    zip.add("META-INF/container.xml", container_document, false);
    zip.add("EPUB/package.opf", package_document(contents, used, identifier, modified), false);
    zip.add("EPUB/nav.xhtml", nav_document(contents), false);
    zip.add("EPUB/style.css", style_sheet(picture_layout::between), false);
    for (auto& [name, text] : documents) zip.add(name, std::move(text), false);
    for (int n : used) {
        const std::string file = contents.pictures[n].file_name();
        zip.add_file("EPUB/" + file, root / file);
    }
    return zip.close(error, error_number);
}
