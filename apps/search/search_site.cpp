/*
 * Writes the texts as one script array of JSON objects, ready to be indexed when the page loads.
 */
#include "search_site.h"

#include "content/text_utf8.h"
#include "search_index.h"
#include "search_json.h"

bool write_search_index(const std::vector<text_entry>& texts, std::ostream& out) {
    out << "// The texts of the issue for its search: qrx09-search.js builds its index from them.\n"
           "var qrxSearchIndex = [\n";
    for (size_t t = 0; t < texts.size(); ++t)
        out << text_json(search_place(texts[t]), text_to_utf8(texts[t].bytes))
            << (t + 1 < texts.size() ? ",\n" : "\n");
    out << "];\n";
    // A failed stream ignores later writes, so this one check covers them all.
    return static_cast<bool>(out);
}
