#include "search_site.h"

#include "search_index.h"
#include "search_json.h"

bool write_search_index(const std::vector<text_entry>& texts, std::ostream& out) {
    const search_index index = search_index::of_texts(texts);
    out << "// The texts of the issue for its search: qrx09-search.js builds its index from them.\n"
           "var qrxSearchIndex = [\n";
    for (size_t t = 0; t < index.texts().size(); ++t)
        out << text_json(index.texts()[t], index.sources()[t])
            << (t + 1 < index.texts().size() ? ",\n" : "\n");
    out << "];\n";
    return static_cast<bool>(out);
}
