// The search index of an exported site: a script that sets `qrxSearchIndex` to the texts the
// search is built from, so that the site's search (the search module as one script) loads it
// from the file system as well as from a server.
#pragma once
#include "content/issue_texts.h"

#include <ostream>
#include <vector>

// Writes the script for the texts an export read (read_texts); false when the stream failed.
bool write_search_index(const std::vector<text_entry>& texts, std::ostream& out);
