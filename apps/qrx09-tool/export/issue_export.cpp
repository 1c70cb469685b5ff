/*
 * Runs one whole export: it reads the content file, opens the output folder, and has one exporter
 * object write texts, pictures, screens, audio, web pages, book and manifest in turn. The steps
 * share the lists of exported texts and their pages, the problems met, and the output folder's
 * record of written files with their checksums. Later steps look files up in that record, so the
 * order matters: the manifest comes after what it lists, and a bag's tag files after the manifest.
 * A problem with one item is noted and the export goes on, while a failed write or a signal makes
 * the remaining steps write nothing. The outcome becomes a status number and lists for the caller.
 */
#include "export/issue_export.h"

#include "content/content_file.h"
#include "content/text_utf8.h"
#include "export/archive_files.h"
#include "export/checksum.h"
#include "export/epub_book.h"
#include "export/export_contents.h"
#include "export/narration.h"
#include "export/output_dir.h"
#include "export/png_indexed.h"
#include "export/reader_runs.h"
#include "export/web_site.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/interruption.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// Both ends are included: first 100 and length 50 give "bytes 100..149". The length must be at
// least 1.
std::string range_words(uint64_t first, uint64_t length) {
    return "bytes " + std::to_string(first) + ".." + std::to_string(first + length - 1);
}

std::string text_words(const text_entry& t) {
    return "text \"" + t.title + "\" (" + (t.menu[0] == 'i' ? "information menu" : "main menu") +
           " row " + std::to_string(t.row) + ", " + range_words(t.offset, t.length) + ")";
}

// The content file's bytes, up to the size of a content file; false when it cannot be read.
bool read_content(const fs::path& path, std::string* bytes, uint64_t* size, std::string* why) {
    // The one error code serves both queries: file_size sets it anew, and it is looked at only
    // after the stream is opened, so either failure gives the same message.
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
    // Reads at most content_file_size bytes. A longer file is cut there and a shorter one shrinks
    // the buffer to what was read, while *size keeps the real length so that the caller can report
    // the difference. An empty file still counts as read and gives empty bytes.
    bytes->assign(content_file_size, '\0');
    in.read(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    bytes->resize(static_cast<size_t>(in.gcount()));
    return true;
}

// The state of one export. The methods are its steps and rely on what earlier ones left here, so
// export_issue fixes their order.
struct exporter {
    fs::path content;
    export_options options;
    output_dir out;
    export_contents c;
    // Each text of the menus, exported or not, for walking the menus and for the manifest. c.texts
    // holds just the exported ones, and c.pages and c.clips go by the index in c.texts, not by the
    // index here.
    std::vector<text_entry> all_texts;
    std::vector<std::string> problems;
    // Parts left out without harm to the rest: the manifest lists them beside the problems, but
    // they do not change the exit status.
    std::vector<std::string> absent;
    bool content_readable = false;
    std::string base;           // "data/" in a bag: where the export's files go in the folder
    std::string content_sha256; // of the whole content file
    std::time_t date = 0;       // of the export, for the manifest and the bag
    uint64_t content_size = 0;

    void problem(std::string what) { problems.push_back(std::move(what)); }
    // A failure to write or a signal ends the export at the next file.
    bool stopping() const { return out.failed() || interruption_signal() != 0; }

    // Takes a name relative to the export's own folder and puts base before it. Once the export is
    // stopping it does nothing, so callers need not check first.
    void write(const std::string& name, std::string_view bytes) {
        if (!stopping()) out.write(base + name, bytes);
    }
    // Starts one of the export's files, to be committed.
    bool begin(const std::string& name, output_file* file) {
        return !stopping() && out.begin(base + name, file);
    }

    // Fills all_texts, c.texts and c.pages, which nearly all later steps read, and writes the
    // plain text files.
    void texts(std::string_view bytes) {
        all_texts = read_texts(bytes);
        for (text_entry& t : all_texts) {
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
            // The text's bytes are kept once, with the texts exported.
            std::string text = std::move(t.bytes);
            // The bytes were moved out first, so this copies just the title, place and lengths,
            // which the entry in all_texts keeps too.
            c.texts.push_back(t);
            c.texts.back().bytes = std::move(text);
            if (stopping()) return;
            c.pages.push_back(lay_out_text(c.texts.back().bytes));
            write(t.name() + ".txt", text_to_utf8(c.texts.back().bytes));
        }
    }

    // Entries that cannot be exported stay in c.pictures with no file written, and the manifest
    // then gives null for their file.
    void pictures(std::string_view bytes) {
        c.pictures = read_pictures(bytes);
        std::vector<uint8_t> pixels; // of the picture being written, one at a time
        for (const picture_entry& p : c.pictures) {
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
            // The decoder gets the path of the content file and not the bytes held in memory, so
            // the file must still be in place at this point.
            if (!decode_picture(content, static_cast<uint32_t>(p.offset),
                                static_cast<int16_t>(p.number), p.width, p.height, &pixels)) {
                problem(name + ": the reader's decoder draws nothing of it; it is not exported");
                continue;
            }
            if (stopping()) return;
            output_file file;
            std::string error;
            const bool written =
                begin(p.file_name(), &file) &&
                write_indexed_png(&file, p.width, p.height, pixels.data(), p.palette, &error) &&
                file.commit();
            // A failed write is already held by out and ends the export. Only an error that came
            // from making the PNG is noted as this picture's problem.
            if (!written && !error.empty() && !out.failed()) problem(name + ": " + error);
        }
    }

    // One run of the reader that opens every text and turns its pages, each screen encoded as
    // it is shown. Unless every page is asked for, a text's screens stop after its first ones
    // (no text of a sound file has more pages).
    void screens() {
        // First the whole run is planned as a list of keys and numbered screens, then the reader
        // is run once and take() saves each screen by its number. The keys must match the menus
        // exactly: one Down too few would put the wrong text under a file's name.
        screen_run run;
        std::vector<std::string> shots; // each screen's file, by number
        // The number given to the run is the index the file name is about to get in shots, so the
        // two lines must stay in this order.
        auto shot = [&](const std::string& file) {
            run.screen(shots.size());
            shots.push_back(file);
        };
        bool help_taken = false;
        auto open_text = [&](const text_entry& t) {
            size_t index = 0;
            // Table and row together identify a text. The index found also selects its pages, as
            // c.pages runs parallel to c.texts.
            while (index < c.texts.size() &&
                   !(c.texts[index].table == t.table && c.texts[index].row == t.row))
                ++index;
            if (index == c.texts.size()) return; // not exported: not opened either
            run.key("Enter");
            // The help screen is taken once, from inside the first text opened, before that text's
            // own screens.
            if (!help_taken) {
                run.key("F1");
                shot("screens/help.png");
                run.key("Space");
                help_taken = true;
            }
            // Three pages within the limit give Enter, screen, Right, screen, Right, screen, Esc.
            // The first page needs no key because opening the text shows it.
            size_t pages = c.pages[index].size();
            size_t shown = options.all_pages ? pages : std::min(pages, screens_per_text);
            if (shown < pages)
                problem(text_words(t) + ": " + std::to_string(pages) +
                        " pages; screens of its first " + std::to_string(shown) +
                        " only are written, of the other " + std::to_string(pages - shown) +
                        " none (--all-pages writes them all)");
            for (size_t p = 0; p < shown; ++p) {
                if (p > 0) run.key("Right");
                shot(export_contents::screen_name(t, p));
            }
            run.key("Esc");
        };
        shot("screens/menu.png");
        run.key("Enter");
        shot("screens/info-menu.png");
        // The information menu's texts are those sharing a table with the first entry. Its first
        // row is already selected when the menu opens, so Down is pressed from the second one on.
        bool first = true;
        for (const text_entry& t : all_texts) {
            if (t.table != all_texts.front().table) continue;
            // Pressed for texts that are not exported as well: open_text skips those, but the
            // selection still has to pass their rows.
            if (!first) run.key("Down");
            first = false;
            open_text(t);
        }
        run.key("Esc");
        for (const text_entry& t : all_texts) {
            if (t.table == all_texts.front().table) continue;
            // Here Down comes before the first text too, because the selection still stands on the
            // row that opened the information menu.
            run.key("Down");
            open_text(t);
        }
        run.key("Esc");
        // Adds up what is written, the screens planned, and one web page for each text, or two
        // files when it is narrated as well, plus 10. With 30 files written, 100 screens and 20
        // narrated texts that is 30 + 100 + 40 + 10 = 180.
        out.expect_files(out.written().size() + shots.size() +
                         c.texts.size() * (options.narrate ? 2 : 1) + 10);

        fs::path work = out.scratch();
        if (stopping()) return;
        // The reader runs in the scratch folder and finds the content file there under
        // content_file_name. The path is made absolute so that it does not depend on the current
        // folder.
        if (int error = name_for_file(fs::absolute(content).string(),
                                      (work / content_file_name).string())) {
            out.fail(error, work / content_file_name);
            return;
        }
        // Marked as soon as a screen is shown, before it is written, so one that fails to encode
        // is not reported a second time as not shown.
        std::vector<bool> taken(shots.size());
        auto take = [&](size_t number) {
            if (stopping() || number >= shots.size()) return false;
            taken[number] = true;
            output_file file;
            std::string error;
            const bool written =
                out.begin(base + shots[number], &file) &&
                write_screen_png(&file, headless::frame(), headless::palette(), &error) &&
                file.commit();
            if (!written && !error.empty() && !out.failed())
                problem("screens: " + shots[number] + ": " + error);
            return !stopping();
        };
        std::string error;
        // A run that fails is a problem and not the end of the export: the texts, pages and book
        // are still made, without the screens that are missing.
        try {
            if (!run_reader(work, run, take, &error)) problem("screens: " + error);
        } catch (const fs::filesystem_error& e) {
            problem(std::string("screens: ") + e.what());
        }
        out.remove_scratch();
        // After a stop the remaining screens are missing for that reason, so they are not listed
        // one by one.
        if (stopping()) return;
        for (size_t i = 0; i < shots.size(); ++i)
            if (!taken[i])
                problem("screens: the reader's run ended before " + shots[i] + " was shown");
    }

    // Every text read aloud, one MP3 file each, and where each line's words lie in it.
    void narration() {
        // Unlike the screens, narration is all or nothing: a voice that cannot be opened or a text
        // that cannot be read aloud fails the export through out.fail.
        narrator voice;
        std::string error;
        if (!voice.open(&error)) {
            out.fail("cannot narrate: " + error);
            return;
        }
        // Sized before the loop so that clips can be looked up by text index. A text without words
        // gets no audio and keeps an empty list.
        c.clips.resize(c.texts.size());
        for (size_t i = 0; i < c.texts.size() && !stopping(); ++i) {
            const std::string name = export_contents::audio_name(c.texts[i]);
            if (!has_words(c.pages[i])) continue;
            output_file file;
            if (!begin(name, &file)) return;
            if (!voice.narrate(c.pages[i], &file, &c.clips[i], &error)) {
                // If a write failure or a signal is what broke the narration, that stays the
                // reported cause.
                if (!stopping()) out.fail("cannot narrate " + c.texts[i].title + ": " + error);
                return;
            }
            file.commit();
        }
    }

    void all_texts_file() {
        output_file file;
        // The file is committed only when both steps succeed, a pattern that the other writers
        // here follow too.
        if (begin(all_texts_name, &file) && put_all_texts(c, &file)) file.commit();
    }

    // The search box's files and the site's index; without them the site has no search.
    void search() {
        // The search box's files are copied first and the index is written last, so a missing box
        // file means that no index is made. Either way out adds a line to absent and leaves the
        // status alone.
        if (stopping()) return;
        if (options.search.folder.empty()) {
            absent.push_back("the site has no search: " + options.search.absent);
            return;
        }
        std::string why;
        for (const char* name : search_box_files) {
            output_file file;
            if (!begin(name, &file)) return;
            if (!copy_file_into(options.search.folder / name, &file, &why)) {
                if (!stopping()) absent.push_back("the site has no search: " + why);
                return;
            }
            file.commit();
        }
        output_file file;
        if (begin(search_index_name, &file) && put_search_index(c.texts, &file)) file.commit();
    }

    // Runs after the pictures, screens and narration, so that c.has() can already answer for their
    // files when the pages are made.
    void site() {
        write("style.css", web_style_sheet());
        for (size_t i = 0; i < c.texts.size(); ++i) {
            const std::string name = c.texts[i].name() + ".html";
            output_file file;
            if (begin(name, &file) && put_web_page(c, i, &file)) file.commit();
        }
    }

    void book() {
        if (stopping()) return;
        const std::string name = "valtorin-09.epub";
        // The book is dated by the content file and not by the clock, so that repeated exports can
        // give the same book. A date in the options takes precedence, and if neither is known the
        // time stays 0, the start of 1970.
        std::time_t modified = 0;
        if (int64_t seconds = 0; modified_time(content.string(), &seconds))
            modified = static_cast<std::time_t>(seconds);
        fs::path temporary;
        std::string error;
        int error_number = 0;
        if (options.date) modified = *options.date;
        if (!out.temporary_for(base + name, &temporary)) return;
        // The description takes in the problems noted so far, so steps that can add problems have
        // to run before the book.
        book_facts facts{"urn:sha256:" + content_sha256, modified, options.generator,
                         book_description(c, content_size, problems), content_sha256};
        // The book is written under a temporary name and handed over under its own only when
        // complete. On failure the temporary file is removed. A system error number is reported
        // with the book's final path, and any other failure by its text.
        if (!write_epub(c, out.root() / base, temporary, facts, &error, &error_number)) {
            std::error_code ec;
            fs::remove(temporary, ec);
            if (error_number != 0)
                out.fail(error_number, out.root() / base / name);
            else
                out.fail(error);
            return;
        }
        out.commit_written(temporary, base + name);
    }

    // A text that was not exported matches nothing in c.texts, so its record has 0 pages and empty
    // lists.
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
            // These are candidates, and c.has() keeps those really written. A text of 3 pages has
            // 6 candidate names, and without narration at most 5 of them are listed.
            std::vector<std::string> names{t.name() + ".txt", t.name() + ".html",
                                           export_contents::audio_name(t)};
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

    // Must come after everything else in the export's folder, since it lists the written files and
    // their checksums as they stand now.
    void manifest(uint64_t size) {
        if (stopping()) return;
        json m;
        m["content_file"] = {{"size", size}, {"sha256", content_sha256}};
        m["date"] = utc_timestamp(date);
        json texts = json::array();
        for (const text_entry& t : all_texts) texts.push_back(text_record(t));
        m["texts"] = std::move(texts);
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
        m["pictures"] = std::move(pictures);
        json all_problems = problems;
        for (const std::string& a : absent) all_problems.push_back(a);
        m["problems"] = std::move(all_problems);
        // The manifest describes the export's own folder (data/ in a bag).
        json files = json::array();
        json checksums = json::object();
        for (const std::string& f : out.written()) {
            // Keeps names that begin with base and cuts it off: "data/index.html" becomes
            // "index.html" in a bag. An empty base matches every name and cuts nothing.
            if (f.rfind(base, 0) != 0) continue;
            files.push_back(f.substr(base.size()));
            checksums[f.substr(base.size())] = out.checksums().at(f);
        }
        // The manifest lists itself but gives no checksum of itself, because its text is not
        // finished until the checksums are in it.
        files.push_back(manifest_name);
        m["files"] = std::move(files);
        m["generator"] = options.generator;
        m["checksums"] = std::move(checksums);
        std::string text = m.dump(2);
        m = nullptr; // its tree freed before the text is written
        text += '\n';
        write(manifest_name, text);
    }

    // The bag's tag files, made from the checksums of everything under data/.
    void bag_files() {
        // Runs after the manifest, so that the manifest is part of the payload. The payload list
        // is complete before the first tag file is written, which keeps the tag files out of it.
        if (stopping()) return;
        std::vector<bag_entry> payload;
        for (const std::string& f : out.written()) {
            std::error_code ec;
            payload.push_back({f, out.checksums().at(f), fs::file_size(out.root() / f, ec)});
        }
        // The first ten characters are the day alone: 1996-08-26T00:00:00Z gives 1996-08-26.
        std::vector<std::pair<std::string, std::string>> tags =
            bag_tag_files(payload, options.generator, utc_timestamp(date).substr(0, 10));
        std::vector<bag_entry> tag_sums;
        for (const auto& [name, text] : tags) {
            if (!out.write(name, text)) return;
            tag_sums.push_back({name, out.checksums().at(name), text.size()});
        }
        // Covers the tag files written just above. It is made last and does not list itself.
        out.write(tag_manifest_name, bag_manifest_text(tag_sums));
    }
};

} // namespace

// Status 0 is a complete export, 1 one with problems, 2 a content file or folder that was not
// accepted, 3 a failure or files in result.kept, and 128 plus the number an end by signal.
export_result export_issue(const fs::path& content_file, const fs::path& folder,
                           const export_options& options) {
    export_result result;
    // Stays on until the function returns, so a signal during any step is noted and stopping()
    // sees it at the next file.
    interruption_watch watch;
    exporter e;
    e.content = content_file;
    e.options = options;
    // A content file that is not there (or cannot be read) is a wrong command line: the folder
    // is not touched.
    std::string bytes;
    uint64_t size = 0;
    if (!read_content(content_file, &bytes, &size, &result.failure)) {
        result.status = 2;
        return result;
    }
    switch (e.out.open(folder, options.generator, &result.failure)) {
    case output_dir::opening::ready:
        break;
    case output_dir::opening::failed:
        result.status = 3;
        return result;
    default:
        result.status = 2;
        return result;
    }
    if (size != content_file_size)
        e.problem("the file is " + std::to_string(size) + " bytes long, but a content file is " +
                  std::to_string(content_file_size) + " bytes");
    // True for a damaged or shortened file as well. Only an empty one turns it off, and then texts
    // and pictures are reported as not exported and no screens are taken.
    e.content_readable = !bytes.empty();
    e.content_sha256 = checksum_of_file(content_file);
    e.content_size = size;
    e.date = options.date ? *options.date : std::time(nullptr);
    // Has to be set before the first write, because it is put before each name. c gets the same
    // base and a pointer to the checksums in e.out, so c.has() works only while e exists.
    if (options.bag) e.base = bag_payload;
    e.c.written = &e.out.checksums();
    e.c.base = e.base;
    e.texts(bytes);
    e.pictures(bytes);
    if (e.content_readable && !e.stopping()) e.screens();
    if (options.narrate && !e.stopping()) e.narration();
    e.all_texts_file();
    e.search();
    if (!e.stopping()) e.site();
    e.book();
    // The readme and the start page come after the book and before the manifest, which has to list
    // them.
    e.write(readme_name, readme_text(e.c, options.bag));
    e.write("index.html", web_index(e.c));
    e.manifest(size);
    if (options.bag) e.bag_files();

    result.problems = e.problems;
    result.absent = e.absent;
    result.kept = e.out.kept();
    result.files = e.out.written();
    // A signal comes before a failed write, so an export stopped by SIGINT gives 128 + 2 = 130
    // even if a write failed too. Both ways out remove the scratch folder, and finish() is
    // reserved for an export that ran to its end.
    if (int signal = interruption_signal()) {
        e.out.remove_scratch();
        result.signal = signal;
        result.status = 128 + signal;
    } else if (e.out.failed()) {
        e.out.remove_scratch();
        result.failure = e.out.failure();
        result.status = 3;
    } else {
        e.out.finish();
        // Files in kept weigh more than problems: with both present the status is 3, not 1.
        result.status = !result.kept.empty() ? 3 : !result.problems.empty() ? 1 : 0;
    }
    return result;
}
