#include "export/output_dir.h"

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* scratch_name = ".export-work";

} // namespace

bool output_dir::open(const fs::path& root, std::string* error) {
    root_ = root;
    std::error_code ec;
    fs::file_status status = fs::status(root, ec);
    if (!fs::exists(status)) {
        if (!fs::create_directories(root, ec)) {
            *error = "cannot create the folder " + root.string() + ": " + ec.message();
            return false;
        }
        return true;
    }
    if (!fs::is_directory(status)) {
        *error = root.string() + " is not a folder; the export writes into a folder";
        return false;
    }
    bool empty = fs::directory_iterator(root, ec) == fs::directory_iterator();
    if (ec) {
        *error = "cannot read the folder " + root.string() + ": " + ec.message();
        return false;
    }
    if (empty) return true;
    if (!fs::is_regular_file(fs::symlink_status(root / manifest_name, ec))) {
        *error = root.string() + " holds files but no " + manifest_name +
                 " of an earlier export; the export writes only into a missing or empty folder "
                 "or over an earlier export, so it leaves this one alone";
        return false;
    }
    return true;
}

bool output_dir::make_parent(std::string_view relative, std::string* error) {
    fs::path parent = (root_ / relative).parent_path();
    std::error_code ec;
    fs::file_status status = fs::symlink_status(parent, ec);
    if (fs::is_directory(status)) return true;
    if (fs::exists(status)) {
        *error = parent.string() + " is in the way of a folder of the export";
        return false;
    }
    if (!fs::create_directories(parent, ec)) {
        *error = "cannot create the folder " + parent.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool output_dir::temporary_for(std::string_view relative, fs::path* temporary, std::string* error) {
    if (!make_parent(relative, error)) return false;
    *temporary = root_ / relative;
    *temporary += ".part" + std::to_string(++temporaries_);
    std::error_code ec;
    fs::remove(*temporary, ec); // a leftover of an interrupted export
    return true;
}

bool output_dir::holds_plain_file(std::string_view relative) const {
    fs::path p = root_;
    fs::path r(relative);
    if (r.empty() || !r.is_relative()) return false;
    std::error_code ec;
    for (auto part = r.begin(); part != r.end(); ++part) {
        if (*part == ".." || *part == "." || part->empty()) return false;
        p /= *part;
        fs::file_status s = fs::symlink_status(p, ec);
        bool last = std::next(part) == r.end();
        if (last ? !fs::is_regular_file(s) : !fs::is_directory(s)) return false;
    }
    return true;
}

bool output_dir::commit(const fs::path& temporary, std::string_view relative, std::string* error) {
    std::error_code ec;
    fs::rename(temporary, root_ / relative, ec);
    if (ec) {
        fs::remove(temporary, ec);
        *error = "cannot write " + (root_ / relative).string() + ": " + ec.message();
        return false;
    }
    written_.emplace_back(relative);
    return true;
}

bool output_dir::write(std::string_view relative, std::string_view bytes, std::string* error) {
    fs::path temporary;
    if (!temporary_for(relative, &temporary, error)) return false;
    // "x": never through a file or link that is already there.
    std::FILE* f = std::fopen(temporary.c_str(), "wbx");
    if (!f) {
        *error = "cannot write " + temporary.string();
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::error_code ec;
        fs::remove(temporary, ec);
        *error = "cannot write " + (root_ / relative).string() + " (is the disk full?)";
        return false;
    }
    return commit(temporary, relative, error);
}

fs::path output_dir::scratch() {
    fs::path path = root_ / scratch_name;
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::create_directory(path, ec);
    return path;
}

void output_dir::remove_scratch() {
    std::error_code ec;
    fs::remove_all(root_ / scratch_name, ec);
}
