/*
 * Composes the plain-text files that go along with an export: the README, one file holding all the
 * texts, and the tag files of a BagIt bag. The README asks export_contents which files exist and
 * describes the optional ones only when they are there, so it has to be composed after they are
 * written. The bag's files are built from a list of paths, sizes and checksums that the caller has
 * already gathered; nothing here reads an exported file or computes a checksum.
 */
#include "export/archive_files.h"

#include "export/site_search.h"

#include "content/text_utf8.h"
#include "platform/calendar.h"
#include "platform/code_page.h"

namespace {

// Counts characters, not bytes: "főmenü" is 8 bytes long and counts as 6. The loop ends because
// decode_utf8 moves the position on, and its result is not looked at, so whatever it steps over
// counts as one.
size_t characters(std::string_view utf8) {
    size_t n = 0;
    char32_t character;
    for (size_t at = 0; at < utf8.size(); ++n) decode_utf8(utf8, &at, &character);
    return n;
}

// The written paths are sorted, so lower_bound lands on the first one that can start with the
// prefix. If that one does not, none does, and no search through the rest is needed. Without a
// list of written files the answer is no.
bool any_file(const export_contents& c, const std::string& prefix) {
    if (!c.written) return false;
    const std::string start = c.base + prefix;
    auto it = c.written->lower_bound(start);
    return it != c.written->end() && it->first.rfind(start, 0) == 0;
}

// A path in a bag manifest: the line breaks and the percent sign are escaped.
std::string bag_path(const std::string& path) {
    std::string out;
    for (char c : path) {
        // The percent sign has to be escaped as well, or a name that really contains "%0A" would
        // read as a line break. One pass over the path keeps the signs added here from being
        // escaped again.
        if (c == '%')
            out += "%25";
        else if (c == '\n')
            out += "%0A";
        else if (c == '\r')
            out += "%0D";
        else
            out += c;
    }
    return out;
}

} // namespace

// The closing Z states UTC, so the broken-down time must come from utc_calendar_time and not from
// local time. A time of 0 gives 1970-01-01T00:00:00Z.
std::string utc_timestamp(std::time_t t) {
    char buffer[32];
    std::tm tm = utc_calendar_time(t);
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

std::string readme_text(const export_contents& c, bool bag) {
    std::string out = std::string(issue_title) + " – " + issue_headline +
                      "\n\nThe texts, pictures and screens of the Hungarian disk magazine " +
                      issue_title + ", freed from its content file.\n\n";
    out += "What is here\n------------\n";
    // Pads the name to 18 bytes so that the words line up: "index.html" has 10 and gets 8 blanks.
    // A name of 18 or more gets one blank, so it still stands apart from its words.
    auto item = [&](const std::string& name, const std::string& words) {
        out += name + std::string(name.size() < 18 ? 18 - name.size() : 1, ' ') + words + "\n";
    };
    item("index.html", "the web site: open it in any web browser; it works straight from the disk");
    item("*.html", "one web page for each text, with its pages, pictures and screens");
    item("style.css", "the web site's style sheet");
    // The search index stands for the whole search box: if it was written, the script and the
    // engine are listed with it.
    if (c.has(search_index_name)) {
        item("search.js", "the search box on every page of the site, with search.css");
        item(search_engine_name, "its engine: it finds words by their stems, without accents too");
        item(search_index_name, "the texts it searches");
    }
    if (c.has("valtorin-09.epub"))
        item("valtorin-09.epub", "the e-book (EPUB 3): open it in an e-book reader or app");
    item(all_texts_name, "every text in menu order, each under its title (plain text, UTF-8)");
    item("*.txt", "each text on its own (UTF-8; a form feed stands where a page ends)");
    if (any_file(c, "pictures/")) item("pictures/", "the issue's pictures as PNG files, by number");
    if (any_file(c, "screens/"))
        item("screens/", "the reader's screens as PNG files: the menus, the help and the pages");
    if (any_file(c, "audio/"))
        item("audio/", "each text read aloud (MP3), for the site and the book");
    item("manifest.json", "what was exported, the problems found, and each file's SHA-256");
    item(readme_name, "this file");
    out += "\nThe texts\n---------\n";
    for (const text_entry& t : c.texts) item(t.name(), t.title);
    out += "\nChecking the copy\n-----------------\n";
    if (bag)
        out += "This folder is the data/ of a BagIt bag. In the bag's folder (one up),\n"
               "`sha256sum -c manifest-sha256.txt` checks every file of the export.\n";
    else
        out += "manifest.json lists every file's SHA-256 under \"checksums\", and the content\n"
               "file's own under \"content_file\"; `sha256sum FILE` gives a file's to compare.\n";
    return out;
}

// Converts and writes one text at a time, so the whole issue is not held in memory as UTF-8, and
// stops at the first write that fails. The underline is measured in characters, since a count of
// bytes would make it too long under accented titles.
bool put_all_texts(const export_contents& c, output_file* file) {
    if (!file->put(std::string(issue_title) + "\n" + issue_headline + "\n")) return false;
    for (const text_entry& t : c.texts)
        if (!file->put("\n\n" + t.title + "\n" + std::string(characters(t.title), '=') + "\n\n" +
                       text_to_utf8(t.bytes)))
            return false;
    return true;
}

// Payload-Oxum is the sum of the payload's bytes, a dot and the number of files: two files of 100
// and 250 bytes give "350.2". The manifest lists the payload alone, not these three tag files.
std::vector<std::pair<std::string, std::string>>
bag_tag_files(const std::vector<bag_entry>& payload, const std::string& generator,
              const std::string& day) {
    uint64_t octets = 0;
    for (const bag_entry& e : payload) octets += e.size;
    return {{"bagit.txt", "BagIt-Version: 1.0\nTag-File-Character-Encoding: UTF-8\n"},
            {"bag-info.txt", "Bag-Software-Agent: " + generator + "\nBagging-Date: " + day +
                                 "\nExternal-Description: " + issue_title +
                                 ", a Hungarian disk magazine (TAVERO, 1996), exported from its "
                                 "content file\nPayload-Oxum: " +
                                 std::to_string(octets) + "." + std::to_string(payload.size()) +
                                 "\n"},
            {"manifest-sha256.txt", bag_manifest_text(payload)}};
}

std::string bag_manifest_text(const std::vector<bag_entry>& files) {
    std::string out;
    // sha256sum expects exactly this form: the checksum, two characters of separation, then the
    // path to the end of the line.
    for (const bag_entry& e : files) out += e.sha256 + "  " + bag_path(e.path) + "\n";
    return out;
}
