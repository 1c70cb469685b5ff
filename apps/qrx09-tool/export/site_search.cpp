/*
 * Finds the search box's files, copies files into the export and streams the search index there. A
 * folder counts only when it holds the whole set, so the box is not put together from two places.
 * Both writers pass bytes to output_file::put as they come and leave the commit to the caller.
 */
#include "export/site_search.h"

#include "search_site.h"

#include <fstream>
#include <streambuf>

namespace fs = std::filesystem;

namespace {

// The folder of a complete set of the box's files, or the first one missing.
bool complete(const fs::path& folder, std::string* missing) {
    for (const char* name : search_box_files) {
        std::error_code ec;
        if (!fs::is_regular_file(folder / name, ec)) {
            *missing = (folder / name).string();
            return false;
        }
    }
    return true;
}

// An output stream's bytes put into one of the export's files as they come.
class file_buffer : public std::streambuf {
  public:
    explicit file_buffer(output_file* file) : file_(file) {}

  protected:
    int_type overflow(int_type c) override {
        // End of file here means there is no character to put, which must not look like a failure.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return file_->put({&byte, 1}) ? c : traits_type::eof();
    }
    // Blocks come through here and single characters through overflow, as the class sets up no
    // buffer. A failed put reports 0 bytes written, which the stream takes as an error.
    std::streamsize xsputn(const char* bytes, std::streamsize n) override {
        return file_->put({bytes, static_cast<size_t>(n)}) ? n : 0;
    }

  private:
    output_file* file_;
};

} // namespace

search_script find_search_script(const char* named, const fs::path& installed,
                                 const fs::path& program_folder) {
    search_script found;
    std::string missing;
    // A file named on purpose is the one wanted: when it is not there, nothing stands in for it.
    if (named && *named) {
        const fs::path engine(named);
        // The set is looked up by its fixed names, so the engine must bear its own. A bare file
        // name has no parent path and means the current folder.
        if (engine.filename() != search_engine_name)
            found.absent =
                "QRX09_SEARCH_SCRIPT names " + engine.string() + ", not a " + search_engine_name;
        else if (complete(engine.parent_path().empty() ? "." : engine.parent_path(), &missing))
            found.folder = engine.parent_path().empty() ? "." : engine.parent_path();
        else
            found.absent =
                "QRX09_SEARCH_SCRIPT names " + engine.string() + ", but there is no " + missing;
        return found;
    }
    // The installed folder wins when both are complete. An empty path is skipped, as it would
    // otherwise mean the current folder.
    for (const fs::path& folder : {installed, program_folder})
        if (!folder.empty() && complete(folder, &missing)) {
            found.folder = folder;
            return found;
        }
    found.absent = std::string("the search engine ") + search_engine_name +
                   " (made by the web build) is neither in " + installed.string() +
                   " nor beside the tool, and QRX09_SEARCH_SCRIPT names none";
    return found;
}

// When put fails, the result is false and why stays untouched.
bool copy_file_into(const fs::path& from, output_file* file, std::string* why) {
    std::ifstream in(from, std::ios::binary);
    std::string chunk(64 * 1024, '\0');
    // The last read comes up short, but gcount still gives its bytes: a file of 100000 bytes comes
    // as 65536 and then 34464.
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto n = static_cast<size_t>(in.gcount());
        if (n > 0 && !file->put({chunk.data(), n})) return false;
    }
    // A file that did not open skips the loop and arrives here without the end-of-file state, just
    // as a broken read does.
    if (!in.eof()) {
        *why = "cannot read " + from.string();
        return false;
    }
    return true;
}

bool put_search_index(const std::vector<text_entry>& texts, output_file* file) {
    file_buffer buffer(file);
    std::ostream out(&buffer);
    return write_search_index(texts, out);
}
