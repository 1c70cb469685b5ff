// The export's folder: refused unless it is missing, empty or an earlier export, and every
// file written under a temporary name first and renamed when complete.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* manifest_name = "manifest.json";

class output_dir {
  public:
    // Makes the folder ready (creating it when missing). On refusal returns false and why.
    bool open(const std::filesystem::path& root, std::string* error);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path path_of(std::string_view relative) const { return root_ / relative; }
    // A fresh temporary name beside the file's final name, its folder made when missing; false
    // with a reason when that folder cannot be made or is not a plain folder of the export.
    bool temporary_for(std::string_view relative, std::filesystem::path* temporary,
                       std::string* error);

    // Writes bytes to relative (e.g. "pictures/05.png"); false with a reason on failure.
    bool write(std::string_view relative, std::string_view bytes, std::string* error);
    // Moves a complete temporary file to its final name and records it.
    bool commit(const std::filesystem::path& temporary, std::string_view relative,
                std::string* error);
    // A folder for the export's own scratch files, removed by remove_scratch.
    std::filesystem::path scratch();
    void remove_scratch();

    // Whether relative names a plain file inside the folder, reached through plain folders
    // only (no link leads out of it).
    bool holds_plain_file(std::string_view relative) const;

    // Every file written, in order.
    const std::vector<std::string>& written() const { return written_; }

  private:
    bool make_parent(std::string_view relative, std::string* error);

    std::filesystem::path root_;
    std::vector<std::string> written_;
    int temporaries_ = 0;
};
