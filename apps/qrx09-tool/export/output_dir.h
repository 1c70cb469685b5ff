// The export's folder. It is written only when it is missing, empty or provably an export of
// this tool (its manifest names the generator and every file's checksum, or its journal does for
// an export that was cut short), and then only files the tool wrote and that are still as it
// wrote them are replaced; everything else stays. The folder is locked while an export writes
// it. Every file is written under a temporary name first, renamed when complete, and entered in
// the journal with its checksum. A failure to write (a read-only folder, a full disk) is kept
// once, in words, and ends every later write.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "export/checksum.h"

constexpr const char* manifest_name = "manifest.json";
// In a BagIt bag the export lies in data/, and its tag manifest beside it.
constexpr const char* bag_payload = "data/";
constexpr const char* tag_manifest_name = "tagmanifest-sha256.txt";

class output_dir;

// A file of the export being written: bytes go to its temporary name; commit puts it in place.
// Destroyed without a commit, it leaves nothing behind.
class output_file {
  public:
    output_file() = default;
    ~output_file();
    output_file(const output_file&) = delete;
    output_file& operator=(const output_file&) = delete;

    bool put(std::string_view bytes);
    bool commit();

  private:
    friend class output_dir;
    // Writes out the buffer, then `more`.
    bool flush(std::string_view more = {});
    void discard();

    output_dir* dir_ = nullptr;
    std::string relative_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::string buffer_;
    checksum sum_;
};

class output_dir {
  public:
    enum class opening { ready, refused, busy, failed };
    // Makes the folder ready (creating it when missing) and locks it. `generator` names this
    // tool and its version. Unless ready, *why says what stands in the way.
    opening open(const std::filesystem::path& root, const std::string& generator, std::string* why);
    ~output_dir();

    // The folder, absolute, and as the user named it.
    const std::filesystem::path& root() const { return root_; }
    std::string shown(std::string_view relative) const;

    // Starts writing relative (e.g. "pictures/05.png"); false when it cannot be started.
    bool begin(std::string_view relative, output_file* file);
    bool write(std::string_view relative, std::string_view bytes);
    // For a file another library writes by name: its temporary name, then commit_written.
    bool temporary_for(std::string_view relative, std::filesystem::path* temporary);
    bool commit_written(const std::filesystem::path& temporary, std::string_view relative);

    // A folder for the export's own scratch files, removed by remove_scratch.
    std::filesystem::path scratch();
    void remove_scratch();

    // Removes what an earlier export wrote and this one did not write again, where it is still
    // as written; ends the journal. Call once the manifest is written.
    void finish();

    // The first failure to write, in words; empty while there is none. A failure ends the run.
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    void fail(int error_number, const std::filesystem::path& path);
    void fail(std::string words);
    // Files that were not written because what is there is not the export's (or was changed
    // since), one sentence each.
    const std::vector<std::string>& kept() const { return kept_; }
    // How many files the whole export writes, for the size a full disk would have needed.
    void expect_files(size_t count) { expected_files_ = count; }

    // Every file written, in order, and each one's checksum.
    const std::vector<std::string>& written() const { return written_; }
    const std::map<std::string, std::string>& checksums() const { return checksums_; }

  private:
    friend class output_file;
    bool recognise(const std::string& generator, std::string* why);
    bool start_journal(const std::string& generator);
    void journal(const std::string& line);
    bool make_parent(std::string_view relative);
    bool place(const std::filesystem::path& temporary, std::string_view relative,
               const std::string& sum);
    bool replaceable(const std::string& relative) const;
    bool holds_plain_file(std::string_view relative) const;

    std::filesystem::path root_;
    std::string root_shown_;
    int lock_fd_ = -1;
    int journal_fd_ = -1;
    // What earlier runs wrote: each path's checksums (more than one when a run was cut short
    // while it replaced the file).
    std::map<std::string, std::set<std::string>> known_;
    std::vector<std::string> leftovers_; // temporary files of a run that was cut short
    std::vector<std::string> written_;
    std::map<std::string, std::string> checksums_;
    std::vector<std::string> kept_;
    std::set<std::string> blocked_; // folders of the export that something else stands in for
    std::string failure_;
    uint64_t bytes_written_ = 0;
    size_t expected_files_ = 0;
    int temporaries_ = 0;
};
