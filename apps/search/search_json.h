// The search's words in JSON: the texts it was built from, as the exported site loads them,
// and the hits of a query, as the pages show them.
#pragma once
#include "search_index.h"

#include <string>
#include <string_view>
#include <vector>

void append_json_string(std::string* out, std::string_view utf8);

// {"name":…,"info":…,"row":…,"title":…,"text":…}: a text and its UTF-8 form.
std::string text_json(const search_text& text, std::string_view utf8);

// {"total":N,"hits":[{"name":…,"info":…,"row":…,"title":…,"page":P,"pages":N,
// "parts":[plain, marked, plain, …]}]}: each excerpt cut where its marks begin and end.
std::string hits_json(const search_index& index, const std::vector<search_hit>& hits);
