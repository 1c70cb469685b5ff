// The words file: every utterance, in order, as one JSON object a line.
#include "platform/headless/headless.h"
#include "platform/words.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace headless {
namespace {

struct words_file {
    std::FILE* file = nullptr;
    std::string path;
    bool failed = false;
};
words_file out;

void write_utterance(const utterance& said) {
    nlohmann::ordered_json line;
    line["kind"] = utterance_kind_name(said.kind);
    line["text"] = said.text;
    if (said.kind == utterance_kind::menu) {
        line["menu"] = said.menu;
        line["row"] = said.row;
        line["rows"] = said.rows;
        line["title"] = said.title;
    } else if (said.kind == utterance_kind::page) {
        line["title"] = said.title;
        line["page"] = said.page;
        line["pages"] = said.pages;
    }
    // Text that is not UTF-8 (it never should be) is written with replacement characters.
    std::string bytes = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    bytes.push_back('\n');
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.file) != bytes.size()) out.failed = true;
}

} // namespace

bool open_words_file(const std::string& path, std::string* error) {
    close_words_file(nullptr);
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    out.path = path;
    out.failed = false;
    set_words_sink(write_utterance);
    return true;
}

bool close_words_file(std::string* error) {
    if (!out.file) return true;
    set_words_sink(nullptr);
    bool ok = !out.failed && std::fflush(out.file) == 0;
    if (std::fclose(out.file) != 0) ok = false;
    out.file = nullptr;
    if (!ok && error) *error = "cannot write " + out.path;
    return ok;
}

} // namespace headless
