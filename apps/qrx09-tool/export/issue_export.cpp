#include "export/issue_export.h"

#include "content/content_file.h"
#include "content/text_utf8.h"
#include "export/epub_book.h"
#include "export/export_contents.h"
#include "export/output_dir.h"
#include "export/png_indexed.h"
#include "export/reader_runs.h"
#include "export/web_site.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

std::string range_words(uint64_t first, uint64_t length) {
    return "bytes " + std::to_string(first) + ".." + std::to_string(first + length - 1);
}

std::string text_words(const text_entry& t) {
    return "text \"" + t.title + "\" (" + (t.menu[0] == 'i' ? "information menu" : "main menu") +
           " row " + std::to_string(t.row) + ", " + range_words(t.offset, t.length) + ")";
}

// The content file's bytes, up to the size of a content file; false when it cannot be read.
bool read_content(const fs::path& path, std::string* bytes, uint64_t* size, std::string* why) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        *why = "there is no content file " + path.string();
        return false;
    }
    *size = fs::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        *why = "cannot read the content file " + path.string();
        return false;
    }
    bytes->assign(content_file_size, '\0');
    in.read(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    bytes->resize(static_cast<size_t>(in.gcount()));
    return true;
}

std::string book_identifier(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull; // FNV-1a
    for (char c : bytes) h = (h ^ static_cast<uint8_t>(c)) * 0x100000001b3ull;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "urn:qrx09:valtorin-09:%016llx",
                  static_cast<unsigned long long>(h));
    return buffer;
}

// The files an earlier export in this folder listed, when they are plain names inside it.
std::vector<std::string> earlier_files(const fs::path& folder) {
    std::vector<std::string> files;
    std::ifstream in(folder / manifest_name);
    json old = json::parse(in, nullptr, false);
    if (!old.is_object() || !old.contains("files") || !old["files"].is_array()) return files;
    for (const json& f : old["files"]) {
        if (!f.is_string()) continue;
        fs::path p = f.get<std::string>();
        bool inside = !p.empty() && p.is_relative();
        for (const fs::path& part : p)
            if (part == ".." || part == ".") inside = false;
        if (inside) files.push_back(p.generic_string());
    }
    return files;
}

struct exporter {
    fs::path content;
    output_dir out;
    export_contents c;
    std::vector<text_entry> all_texts;
    std::vector<std::string> problems;
    bool content_readable = false;

    void problem(std::string what) { problems.push_back(std::move(what)); }

    void write(const std::string& name, std::string_view bytes) {
        std::string error;
        if (out.write(name, bytes, &error))
            c.files.insert(name);
        else
            problem(error);
    }

    void texts(std::string_view bytes) {
        all_texts = read_texts(bytes);
        for (const text_entry& t : all_texts) {
            if (t.bytes_in_file == 0) {
                problem(text_words(t) + (content_readable
                                             ? ": the file ends before it, so it is not exported"
                                             : ": not exported"));
                continue;
            }
            if (t.bytes_in_file < t.length)
                problem(text_words(t) + ": the file ends after " + std::to_string(t.bytes_in_file) +
                        " of its " + std::to_string(t.length) +
                        " bytes; only those are exported, the rest is blank as in the reader");
            c.texts.push_back(t);
            c.pages.push_back(lay_out_text(t.bytes));
            write(t.name() + ".txt", text_to_utf8(t.bytes));
        }
    }

    void pictures(std::string_view bytes) {
        c.pictures = read_pictures(bytes);
        for (picture_entry& p : c.pictures) {
            std::string name =
                "picture " + std::to_string(p.number) + " (" + range_words(p.offset, p.size) + ")";
            if (!content_readable) {
                problem(name + ": not exported");
                continue;
            }
            if (!p.readable) {
                problem(name + ": " + p.problem + "; it is not exported");
                continue;
            }
            if (!decode_picture(content, static_cast<uint32_t>(p.offset),
                                static_cast<int16_t>(p.number), p.width, p.height, &p.pixels)) {
                problem(name + ": the reader's decoder draws nothing of it; it is not exported");
                continue;
            }
            fs::path temporary;
            std::string error;
            if (out.temporary_for(p.file_name(), &temporary, &error) &&
                write_indexed_png(temporary, p.width, p.height, p.pixels.data(), p.palette,
                                  &error) &&
                out.commit(temporary, p.file_name(), &error))
                c.files.insert(p.file_name());
            else
                problem(error);
        }
    }

    // One run of the reader that opens every text and turns every page, taking a shot of each.
    void screens() {
        screen_run run;
        std::vector<std::pair<std::string, std::string>> shots; // (shot name, file)
        // Raw dumps, taken when a shot would be, become indexed PNGs: far quicker to encode.
        auto shot = [&](const std::string& file) {
            std::string name = "screen" + std::to_string(shots.size()) + ".raw";
            run.lines.push_back("dump " + name);
            shots.emplace_back(name, file);
        };
        bool help_taken = false;
        auto open_text = [&](const text_entry& t) {
            size_t index = 0;
            while (index < c.texts.size() &&
                   !(c.texts[index].table == t.table && c.texts[index].row == t.row))
                ++index;
            if (index == c.texts.size()) return; // not exported: not opened either
            run.lines.push_back("key Enter");
            if (!help_taken) {
                run.lines.push_back("key F1");
                shot("screens/help.png");
                run.lines.push_back("key Space");
                help_taken = true;
            }
            for (size_t p = 0; p < c.pages[index].size(); ++p) {
                if (p > 0) run.lines.push_back("key Right");
                shot(export_contents::screen_name(t, p));
            }
            run.lines.push_back("key Esc");
        };
        shot("screens/menu.png");
        run.lines.push_back("key Enter");
        shot("screens/info-menu.png");
        bool first = true;
        for (const text_entry& t : all_texts) {
            if (t.table != all_texts.front().table) continue;
            if (!first) run.lines.push_back("key Down");
            first = false;
            open_text(t);
        }
        run.lines.push_back("key Esc");
        for (const text_entry& t : all_texts) {
            if (t.table == all_texts.front().table) continue;
            run.lines.push_back("key Down");
            open_text(t);
        }
        run.lines.push_back("key Esc");

        fs::path work = out.scratch();
        std::error_code ec;
        fs::create_symlink(fs::absolute(content), work / content_file_name, ec);
        if (ec) {
            problem("cannot prepare the reader's run for the screens: " + ec.message());
            return;
        }
        std::vector<std::string> errors;
        try {
            run_reader(work, run, &errors);
        } catch (const fs::filesystem_error& e) {
            errors.push_back(e.what());
        }
        for (const std::string& e : errors) problem("screens: " + e);
        for (const auto& [name, file] : shots) {
            std::string error;
            if (!fs::exists(work / name)) {
                problem("screens: the reader's run ended before " + file + " was shown");
                continue;
            }
            fs::path temporary;
            if (out.temporary_for(file, &temporary, &error) &&
                screen_dump_to_png(work / name, temporary, &error) &&
                out.commit(temporary, file, &error))
                c.files.insert(file);
            else
                problem(error);
            fs::remove(work / name, ec);
        }
        out.remove_scratch();
    }

    void site() {
        for (const auto& [name, text] : web_site(c)) write(name, text);
    }

    void book(std::string_view bytes) {
        const std::string name = "valtorin-09.epub";
        std::time_t modified = 0;
        struct stat st {};
        if (::stat(content.c_str(), &st) == 0) modified = st.st_mtime;
        fs::path temporary;
        std::string error;
        if (out.temporary_for(name, &temporary, &error) &&
            write_epub(c, out.root(), temporary, book_identifier(bytes), modified, &error) &&
            out.commit(temporary, name, &error))
            c.files.insert(name);
        else
            problem(error);
    }

    json text_record(const text_entry& t) const {
        json r;
        r["menu"] = t.menu;
        r["row"] = t.row;
        r["title"] = t.title;
        r["offset"] = t.offset;
        r["length"] = t.length;
        r["bytes_in_file"] = t.bytes_in_file;
        json pictures = json::array(), files = json::array();
        int pages = 0;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            if (c.texts[i].table != t.table || c.texts[i].row != t.row) continue;
            pages = static_cast<int>(c.pages[i].size());
            for (const text_page& page : c.pages[i])
                for (const picture_place& p : page.pictures) pictures.push_back(p.number);
            std::vector<std::string> names{t.name() + ".txt", t.name() + ".html"};
            for (int p = 0; p < pages; ++p)
                names.push_back(export_contents::screen_name(t, static_cast<size_t>(p)));
            for (const std::string& n : names)
                if (c.has(n)) files.push_back(n);
        }
        r["pages"] = pages;
        r["pictures"] = pictures;
        r["files"] = files;
        return r;
    }

    void manifest(uint64_t size) {
        json m;
        m["content_file"] = {{"size", size}};
        json texts = json::array();
        for (const text_entry& t : all_texts) texts.push_back(text_record(t));
        m["texts"] = texts;
        json pictures = json::array();
        for (const picture_entry& p : c.pictures) {
            json r;
            r["number"] = p.number;
            r["offset"] = p.offset;
            r["size"] = p.size;
            r["width"] = p.width;
            r["height"] = p.height;
            r["drawn_width"] = p.drawn_width;
            r["file"] = c.has(p.file_name()) ? json(p.file_name()) : json(nullptr);
            pictures.push_back(r);
        }
        m["pictures"] = pictures;
        m["problems"] = problems;
        json files = out.written();
        files.push_back(manifest_name);
        m["files"] = files;
        write(manifest_name, m.dump(2) + "\n");
    }
};

} // namespace

export_result export_issue(const fs::path& content_file, const fs::path& folder) {
    export_result result;
    exporter e;
    e.content = content_file;
    std::vector<std::string> earlier;
    if (!e.out.open(folder, &result.refusal)) {
        result.status = 2;
        return result;
    }
    if (fs::exists(folder / manifest_name)) earlier = earlier_files(folder);

    std::string bytes, why;
    uint64_t size = 0;
    e.content_readable = read_content(content_file, &bytes, &size, &why);
    if (!e.content_readable) {
        e.problem(why + ": nothing of the issue can be read");
    } else if (size != content_file_size) {
        e.problem("the file is " + std::to_string(size) + " bytes long, but a content file is " +
                  std::to_string(content_file_size) + " bytes");
    }
    e.content_readable = e.content_readable && !bytes.empty();
    e.texts(bytes);
    e.pictures(bytes);
    if (e.content_readable) e.screens();
    e.site();
    e.book(bytes);
    e.write("index.html", web_index(e.c));
    e.manifest(size);

    // Files of an earlier export that this one did not write again would mislead.
    for (const std::string& f : earlier) {
        if (e.c.has(f)) continue;
        std::error_code ec;
        if (e.out.holds_plain_file(f)) fs::remove(folder / f, ec);
    }
    result.problems = e.problems;
    result.files = e.out.written();
    result.status = e.problems.empty() ? 0 : 1;
    return result;
}
