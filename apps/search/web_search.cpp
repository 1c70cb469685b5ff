// The search module in a browser: the page builds its index from the content file, the
// exported site from the texts its index script holds; both ask it for hits as JSON.
#include "search_index.h"
#include "search_json.h"

#include <emscripten.h>

namespace {

search_index the_index;
std::string last_answer;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void search_of_issue(const char* file, size_t size) {
    the_index = search_index::of_issue(std::string_view(file, size));
}

extern "C" EMSCRIPTEN_KEEPALIVE void search_add(const char* name, int info, int row,
                                                const char* title, const char* text) {
    the_index.add_text({name, info != 0, static_cast<int16_t>(row), title, {}}, text);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* search_find(const char* query, int limit) {
    const auto hits = the_index.find(query, limit > 0 ? static_cast<size_t>(limit) : 0);
    last_answer = hits_json(the_index, hits);
    return last_answer.c_str();
}

int main() {
    return 0;
}
