// The export's files for people and archives: README.txt, every text in one file, and the tag
// files of a BagIt bag.
#pragma once
#include "export/export_contents.h"
#include "export/output_dir.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

constexpr const char* readme_name = "README.txt";
constexpr const char* all_texts_name = "valtorin-09.txt";

// What each file and folder of the export is and how to open it; `bag` when it is a bag's data/.
std::string readme_text(const export_contents& contents, bool bag);

// Every text in menu order, each under its title, streamed text by text.
bool put_all_texts(const export_contents& contents, output_file* file);

struct bag_entry {
    std::string path; // relative to the bag
    std::string sha256;
    uint64_t size;
};
// bagit.txt, bag-info.txt and manifest-sha256.txt of a bag whose payload is `payload`.
std::vector<std::pair<std::string, std::string>>
bag_tag_files(const std::vector<bag_entry>& payload, const std::string& generator,
              const std::string& day);
// A manifest-sha256.txt (or tagmanifest) of these files, as sha256sum -c reads it.
std::string bag_manifest_text(const std::vector<bag_entry>& files);
