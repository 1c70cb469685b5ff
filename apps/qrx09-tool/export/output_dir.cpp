/*
 * Writes an export into a folder without overwriting or deleting what cannot be proved to be an
 * earlier export's. open() locks the folder, collects the checksums that earlier runs left in the
 * manifest and journal, and starts a new journal. Each file is then written under a temporary
 * name, checksummed, entered in the journal and renamed into place by place(), which leaves alone
 * a target whose contents match no known checksum. The first failure is kept and stops later
 * writes, whereas a file left alone is only noted in kept_. finish() comes last: it deletes
 * earlier files that this run did not write, then the journal.
 */
#include "export/output_dir.h"

#include "platform/descriptors.h"
#include "platform/files.h"
#include "platform/utf8_path.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* scratch_name = ".export-work";
constexpr const char* journal_name = ".export-journal";
constexpr const char* journal_part = "part ";
constexpr const char* journal_done = "done ";
constexpr size_t checksum_digits = 64;
constexpr size_t file_buffer_size = 1 << 16;

// Lower case only: a sum in capitals is not taken as one, since sums are compared as text.
bool is_checksum(const std::string& s) {
    return s.size() == checksum_digits &&
           s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A relative path that stays inside the folder.
bool inside(const std::string& relative) {
    // "a/b" passes; "../b", "a/./b", "/b" and "a/" do not, the last because its final part is
    // empty. Names read back from a journal or manifest go through this before anything is deleted
    // by them.
    fs::path p = relative;
    if (p.empty() || !p.is_relative()) return false;
    for (const fs::path& part : p)
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

std::string megabytes(uint64_t bytes) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f MB", static_cast<double>(bytes) / 1e6);
    return buffer;
}

bool write_all(int fd, std::string_view bytes) {
    return write_descriptor(fd, bytes.data(), bytes.size());
}

// Whether the generator names this tool (whatever its version).
bool ours(const std::string& generator, const std::string& expected) {
    // The last word of `expected` is cut off as the version: "qrx09-tool export 2.1" gives
    // "qrx09-tool export", which accepts "qrx09-tool export 1.0" but not "qrx09-tool exporter
    // 1.0", because a space must follow.
    std::string tool = expected.substr(0, expected.rfind(' '));
    return generator == tool || generator.rfind(tool + " ", 0) == 0;
}

} // namespace

// ---- a file being written

output_file::~output_file() {
    discard();
}

// Can be called in any state and more than once: after a successful commit() both the descriptor
// and the temporary name are already cleared, so nothing is removed.
void output_file::discard() {
    if (fd_ >= 0) close_descriptor(fd_);
    fd_ = -1;
    if (!temporary_.empty()) {
        std::error_code ec;
        fs::remove(temporary_, ec);
        temporary_.clear();
    }
}

// The buffer goes first, as its bytes were put before `more`. The count rises only when both are
// written, because fail() bases its size estimate on it.
bool output_file::flush(std::string_view more) {
    if (!write_all(fd_, buffer_) || !write_all(fd_, more)) {
        dir_->fail(errno, dir_->root() / relative_);
        return false;
    }
    dir_->bytes_written_ += buffer_.size() + more.size();
    buffer_.clear();
    return true;
}

// Bytes that fill the buffer go out with it straight from where they are, never copied into it.
bool output_file::put(std::string_view bytes) {
    // fd_ is tested first because dir_ is set only by a successful begin(); a file that was not
    // begun returns false here without touching dir_.
    if (fd_ < 0 || dir_->failed()) return false;
    sum_.add(bytes);
    // With 65,000 bytes waiting, another 600 make 65,600, which reaches the limit of 65,536, so
    // both go out now; 500 would still be buffered.
    if (buffer_.size() + bytes.size() >= file_buffer_size) return flush(bytes);
    buffer_ += bytes;
    return true;
}

// False does not by itself mean that the export failed: place() also returns false when it leaves
// an existing file alone, and then no failure is recorded.
bool output_file::commit() {
    if (fd_ < 0 || dir_->failed()) return false;
    bool ok = flush();
    int fd = fd_;
    // Given up before closing, so that discard() below cannot close the same number a second time.
    fd_ = -1;
    // A write error can surface only at close, so the file is not put in place until that has
    // succeeded.
    if (!close_descriptor(fd) && ok) {
        dir_->fail(errno, dir_->root() / relative_);
        ok = false;
    }
    if (ok) ok = dir_->place(temporary_, relative_, sum_.hex());
    if (ok) temporary_.clear();
    discard();
    return ok;
}

// ---- the folder

output_dir::~output_dir() {
    if (journal_fd_ >= 0) close_descriptor(journal_fd_);
    if (lock_fd_ >= 0) close_descriptor(lock_fd_);
}

std::string output_dir::shown(std::string_view relative) const {
    if (relative.empty()) return root_shown_;
    return (utf8_path(root_shown_) / relative).string();
}

// The first failure stands; later ones are mostly its consequences and would hide the cause.
void output_dir::fail(std::string words) {
    if (failure_.empty()) failure_ = std::move(words);
}

void output_dir::fail(int error_number, const fs::path& path) {
    if (failed()) return;
    // The folder itself gives "." and a path outside it starts with "..": both are shown in full,
    // others under the folder's name as the user gave it.
    std::string relative = path.lexically_relative(root_).string();
    std::string where = relative.empty() || relative == "." || relative.rfind("..", 0) == 0
                            ? path.string()
                            : shown(relative);
    switch (error_number) {
    case EROFS:
        fail(root_shown_ + " is on a read-only file system: nothing can be written there");
        break;
    case EACCES:
    case EPERM:
        fail("the folder " + root_shown_ + " may not be written (permission denied for " + where +
             ")");
        break;
    case ENOSPC:
    case EDQUOT: {
        std::string words =
            "the disk that holds " + root_shown_ +
            (error_number == EDQUOT ? " has no more room in your quota" : " is full");
        if (bytes_written_ > 0) {
            words += ": it took " + megabytes(bytes_written_) + " of the export";
            // Scaled up from the files finished so far: 30 MB after 100 of 400 expected files
            // gives about 120 MB. Without a finished file there is nothing to divide by, and the
            // estimate is left out.
            if (expected_files_ > written_.size() && !written_.empty())
                words += ", which needs about " +
                         megabytes(bytes_written_ * expected_files_ / written_.size()) + " in all";
        }
        fail(words);
        break;
    }
    default:
        fail("cannot write " + where + ": " + std::strerror(error_number));
    }
}

// The order matters: links are resolved first so that the lock and all later paths concern the
// real folder, the lock is taken before the contents are read so that another export cannot change
// them meanwhile, and start_journal(), the first step that deletes anything, runs only once the
// folder is recognised.
output_dir::opening output_dir::open(const fs::path& root, const std::string& generator,
                                     std::string* why) {
    root_shown_ = root.string();
    std::error_code ec;
    // A folder named through a link is that folder.
    fs::path given = fs::absolute(root, ec);
    fs::file_status link = fs::symlink_status(given, ec);
    if (fs::is_symlink(link)) {
        if (!fs::is_directory(fs::status(given, ec))) {
            *why = root_shown_ + " is a link that leads to no folder";
            return opening::refused;
        }
        given = fs::canonical(given, ec);
    }
    root_ = given;
    fs::file_status status = fs::status(root_, ec);
    if (!fs::exists(status)) {
        fs::create_directories(root_, ec);
        if (ec) {
            fail(ec.value(), root_);
            *why = failure_;
            return opening::failed;
        }
    } else if (!fs::is_directory(status)) {
        *why = root_shown_ + " is not a folder; the export writes into a folder";
        return opening::refused;
    }
    bool busy = false;
    // Held until the destructor closes it, thus beyond finish().
    lock_fd_ = lock_folder(root_.string(), &busy);
    if (busy) {
        *why = "another export is writing into " + root_shown_ + "; try again when it has ended";
        return opening::busy;
    }
    if (lock_fd_ < 0) {
        *why = "cannot open the folder " + root_shown_ + ": " + std::strerror(errno);
        return opening::refused;
    }
    if (!recognise(generator, why)) return opening::refused;
    if (!start_journal(generator)) {
        *why = failure_;
        return opening::failed;
    }
    return opening::ready;
}

// Reads what the folder holds: nothing, an export of this tool (finished or cut short), or
// anything else, which is refused.
bool output_dir::recognise(const std::string& generator, std::string* why) {
    std::error_code ec;
    bool empty = fs::directory_iterator(root_, ec) == fs::directory_iterator();
    if (ec) {
        *why = "cannot read the folder " + root_shown_ + ": " + ec.message();
        return false;
    }
    // An empty folder needs no proof: known_ stays empty, so a file that turns up later counts as
    // foreign.
    if (empty) return true;

    bool journal_found = false;
    if (holds_plain_file(journal_name)) {
        std::ifstream in(root_ / journal_name);
        std::string line;
        // Without this tool's name in the first line the journal proves nothing, and its other
        // lines are not read.
        if (std::getline(in, line) && ours(line, generator)) {
            journal_found = true;
            while (std::getline(in, line)) {
                // A temporary file that a run announced; it may still be there if that run was cut
                // short.
                if (line.rfind(journal_part, 0) == 0) {
                    leftovers_.push_back(line.substr(std::strlen(journal_part)));
                } else if (line.rfind(journal_done, 0) == 0) {
                    std::string rest = line.substr(std::strlen(journal_done));
                    std::string sum = rest.substr(0, checksum_digits);
                    // The sum fills positions 0 to 63, a space is at 64 and the name starts at 65,
                    // so a line cut off before its name is passed over. A name can gather several
                    // sums: a run stopped between journal entry and rename leaves the old contents
                    // in place with the new sum already entered.
                    if (rest.size() > checksum_digits + 1 && is_checksum(sum))
                        known_[rest.substr(checksum_digits + 1)].insert(sum);
                }
            }
        }
    }

    // A bag keeps the export's manifest in its data/, and its own tag files beside it.
    bool manifest_found = false;
    const std::string bag_manifest = std::string(bag_payload) + manifest_name;
    // A manifest at the top wins: the folder counts as a bag only when there is none.
    const bool bag = !holds_plain_file(manifest_name) && holds_plain_file(bag_manifest);
    const std::string prefix = bag ? bag_payload : "";
    const std::string manifest_at = prefix + manifest_name;
    if (holds_plain_file(manifest_at)) {
        std::ifstream in(root_ / manifest_at);
        // Told not to throw, the parser gives a discarded value for broken JSON, which is no
        // object and so fails the test below.
        nlohmann::json m = nlohmann::json::parse(in, nullptr, false);
        bool made_here = m.is_object() && m.contains("generator") && m["generator"].is_string() &&
                         ours(m["generator"].get<std::string>(), generator) &&
                         m.contains("checksums") && m["checksums"].is_object();
        if (made_here) {
            manifest_found = true;
            // The manifest names files relative to its own folder, while known_ is relative to the
            // root, so a bag's prefix is put back.
            for (const auto& [file, sum] : m["checksums"].items())
                if (sum.is_string() && is_checksum(sum.get<std::string>()))
                    known_[prefix + file].insert(sum.get<std::string>());
            // The manifest itself is the proof: it is the export's as it is now.
            known_[manifest_at].insert(checksum_of_file(root_ / manifest_at));
            // The tag files lie outside the manifest's reach and are proved by their own list: 64
            // digits, two separating characters, then the name from position 66.
            if (bag && holds_plain_file(tag_manifest_name)) {
                std::ifstream tags(root_ / tag_manifest_name);
                std::string line;
                while (std::getline(tags, line))
                    if (line.size() > checksum_digits + 2 &&
                        is_checksum(line.substr(0, checksum_digits)))
                        known_[line.substr(checksum_digits + 2)].insert(
                            line.substr(0, checksum_digits));
                known_[tag_manifest_name].insert(checksum_of_file(root_ / tag_manifest_name));
            }
        } else if (!journal_found) {
            // Reached only without a journal. With one, a manifest that is not this tool's does
            // not bar the folder, but it gains no entry in known_ here either.
            if (m.is_object() && m.contains("files") && m.contains("texts") &&
                !m.contains("checksums"))
                *why = root_shown_ +
                       " holds an export made by an earlier version of the tool, which kept no "
                       "checksums, so which of its files are still as it wrote them cannot be "
                       "told; export into a new folder (or empty this one)";
            else
                *why = root_shown_ + " holds a " + manifest_name +
                       " that no export of this tool wrote; the export writes only into a "
                       "missing or empty folder or over an earlier export, so it leaves this "
                       "one alone";
            return false;
        }
    }
    if (!journal_found && !manifest_found) {
        *why = root_shown_ +
               " holds files but no earlier export; the export writes only into a missing or "
               "empty folder or over an earlier export, so it leaves this one alone";
        return false;
    }
    // finish() deletes files by these names, so one that leads out of the folder is dropped,
    // whatever the journal or manifest said.
    for (auto it = known_.begin(); it != known_.end();)
        it = inside(it->first) ? std::next(it) : known_.erase(it);
    return true;
}

// The journal starts with the generator and what earlier runs left here, so that a run cut
// short now still proves every file of the folder that is the export's.
bool output_dir::start_journal(const std::string& generator) {
    std::error_code ec;
    for (const std::string& part : leftovers_) {
        if (!inside(part)) continue;
        if (holds_plain_file(part)) fs::remove(root_ / part, ec);
        // The e-book's library writes its own temporary file beside it first: NAME.XXXXXX.
        fs::path folder = (root_ / part).parent_path();
        std::string prefix = fs::path(part).filename().string() + ".";
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
            std::string name = e.path().filename().string();
            // For the part "book.epub.part3" this matches "book.epub.part3.a1B2c3": the prefix
            // with its dot and exactly six more characters. Links and folders of such a name stay.
            if (name.size() == prefix.size() + 6 && name.rfind(prefix, 0) == 0 &&
                e.is_regular_file(ec) && !e.is_symlink(ec))
                fs::remove(e.path(), ec);
        }
    }
    fs::remove_all(root_ / scratch_name, ec);
    std::string text = generator + "\n";
    // Carries the old proofs over, since the rename below replaces the journal they may have come
    // from.
    for (const auto& [file, sums] : known_)
        for (const std::string& sum : sums) text += journal_done + sum + " " + file + "\n";
    // Written beside the old journal and renamed over it, so that the old one stays whole until
    // the new one is complete.
    fs::path fresh = root_ / (std::string(journal_name) + ".part");
    fs::remove(fresh, ec);
    int fd = create_descriptor(fresh.string());
    if (fd < 0 || !write_all(fd, text)) {
        fail(errno, fresh);
        if (fd >= 0) close_descriptor(fd);
        fs::remove(fresh, ec);
        return false;
    }
    if (!rename_replacing(fresh.string(), (root_ / journal_name).string())) {
        fail(errno, root_ / journal_name);
        close_descriptor(fd);
        fs::remove(fresh, ec);
        return false;
    }
    // The descriptor follows the file through the rename, so later lines are added to the journal
    // under its final name.
    journal_fd_ = fd;
    return true;
}

// A line that cannot be written fails the export, because temporary_for() and place() count on the
// entry being there before they touch the folder.
void output_dir::journal(const std::string& line) {
    if (journal_fd_ < 0 || failed()) return;
    if (!write_all(journal_fd_, line + "\n")) fail(errno, root_ / journal_name);
}

bool output_dir::make_parent(std::string_view relative) {
    fs::path parent = (root_ / relative).parent_path();
    std::error_code ec;
    // The link itself is looked at, not its target: a link where the parent folder should be
    // counts as in the way, even if it leads to a folder.
    fs::file_status status = fs::symlink_status(parent, ec);
    if (fs::is_directory(status)) return true;
    if (fs::exists(status)) {
        std::string folder = parent.lexically_relative(root_).string();
        // Many files can share the blocked folder; it is reported once. This is no failure, so the
        // rest of the export goes on.
        if (blocked_.insert(folder).second)
            kept_.push_back(shown(folder) +
                            " is in the way of a folder of the export; nothing is written into it");
        return false;
    }
    fs::create_directories(parent, ec);
    if (ec) {
        fail(ec.value(), parent);
        return false;
    }
    return true;
}

bool output_dir::temporary_for(std::string_view relative, fs::path* temporary) {
    if (failed() || !make_parent(relative)) return false;
    // The counter gives each temporary file of a run its own name: "a.txt.part1", then
    // "b.txt.part2".
    std::string name = std::string(relative) + ".part" + std::to_string(++temporaries_);
    // Entered before the file exists, so that the next run can find and remove it if this one is
    // cut short.
    journal(journal_part + name);
    if (failed()) return false;
    *temporary = root_ / name;
    std::error_code ec;
    fs::remove(*temporary, ec);
    return true;
}

bool output_dir::begin(std::string_view relative, output_file* file) {
    // An output_file can be used again; one still unfinished loses its temporary file here.
    file->discard();
    if (!temporary_for(relative, &file->temporary_)) {
        file->temporary_.clear();
        return false;
    }
    // Never through a file or link that is already there.
    file->fd_ = create_descriptor(file->temporary_.string());
    if (file->fd_ < 0) {
        fail(errno, root_ / relative);
        file->temporary_.clear();
        return false;
    }
    file->dir_ = this;
    file->relative_ = relative;
    file->buffer_.clear();
    file->sum_ = checksum();
    return true;
}

bool output_dir::write(std::string_view relative, std::string_view bytes) {
    output_file file;
    // If a step fails, the later ones are skipped and the destructor of `file` removes what was
    // written.
    return begin(relative, &file) && file.put(bytes) && file.commit();
}

// For a file written by other means than output_file: its sum is taken by reading it back, and an
// empty sum counts as failure. The temporary file is gone afterwards either way, renamed or
// removed.
bool output_dir::commit_written(const fs::path& temporary, std::string_view relative) {
    std::error_code ec;
    std::string sum = checksum_of_file(temporary);
    bool ok = !failed() && !sum.empty() && place(temporary, relative, sum);
    if (ok)
        bytes_written_ += fs::file_size(root_ / relative, ec);
    else
        fs::remove(temporary, ec);
    return ok;
}

// All three must hold: an earlier run named the file, it is a plain file reached through no link,
// and its present contents match one of the sums. One changed byte is enough to make it the
// user's.
bool output_dir::replaceable(const std::string& relative) const {
    auto it = known_.find(relative);
    return it != known_.end() && holds_plain_file(relative) &&
           it->second.count(checksum_of_file(root_ / relative)) > 0;
}

bool output_dir::place(const fs::path& temporary, std::string_view relative,
                       const std::string& sum) {
    std::string name(relative);
    fs::path target = root_ / relative;
    std::error_code ec;
    // The link is not followed, so even one that leads nowhere counts as existing and is not
    // replaced.
    if (fs::exists(fs::symlink_status(target, ec)) && !replaceable(name)) {
        kept_.push_back(shown(relative) +
                        " is not as an earlier export wrote it; it is left as it is and not "
                        "written again");
        fs::remove(temporary, ec);
        return false;
    }
    // Entered before it is in place, so that a run cut short between the two still knows it.
    journal(journal_done + sum + " " + name);
    // When the journal entry failed, that failure is already recorded and the fail() below changes
    // nothing.
    if (failed() || !rename_replacing(temporary.string(), target.string())) {
        fail(errno, target);
        fs::remove(temporary, ec);
        return false;
    }
    written_.push_back(name);
    checksums_[name] = sum;
    return true;
}

bool output_dir::holds_plain_file(std::string_view relative) const {
    fs::path p = root_;
    fs::path r(relative);
    if (!inside(std::string(relative))) return false;
    std::error_code ec;
    // Walks down from the root and follows no link: for "data/a.txt", "data" must be a real folder
    // and "a.txt" a regular file. A link at either step gives false.
    for (auto part = r.begin(); part != r.end(); ++part) {
        p /= *part;
        fs::file_status s = fs::symlink_status(p, ec);
        bool last = std::next(part) == r.end();
        if (last ? !fs::is_regular_file(s) : !fs::is_directory(s)) return false;
    }
    return true;
}

// Each call starts with an empty folder, so what an earlier call left there is lost.
fs::path output_dir::scratch() {
    fs::path path = root_ / scratch_name;
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::create_directory(path, ec);
    if (ec) fail(ec.value(), path);
    return path;
}

void output_dir::remove_scratch() {
    std::error_code ec;
    fs::remove_all(root_ / scratch_name, ec);
}

// Only for the end of a complete export: a known file that this run has not placed is taken as no
// longer belonging to it and is deleted.
void output_dir::finish() {
    std::error_code ec;
    for (const auto& [file, sum] : known_) {
        // The sum is checked again at this point, so a file the user has changed since the earlier
        // export stays.
        if (checksums_.count(file) || !replaceable(file)) continue;
        fs::remove(root_ / file, ec);
        // The folders it leaves empty go too (such as data/ when a bag becomes a plain export).
        for (fs::path folder = fs::path(file).parent_path(); !folder.empty();
             folder = folder.parent_path())
            if (!fs::is_empty(root_ / folder, ec) || !fs::remove(root_ / folder, ec)) break;
    }
    remove_scratch();
    if (journal_fd_ >= 0) close_descriptor(journal_fd_);
    journal_fd_ = -1;
    // Last of all: if the run is cut short during the deletions above, the journal still
    // identifies the folder and the next run can go on from it.
    fs::remove(root_ / journal_name, ec);
}
