// The search on the sample: building the index of every text beside the UTF-8 conversion of
// the same texts that it starts from (its peer), and one query beside a bare scan of every
// text's UTF-8 for the same word. Run with --benchmark_repetitions and random interleaving;
// bench/ratios.py REPORT build convert, and REPORT query scan, give the medians' ratios.
#include "content/issue_texts.h"
#include "content/text_utf8.h"
#include "sample_data.h"
#include "search_index.h"

#include <benchmark/benchmark.h>

namespace {

const std::vector<text_entry>& sample_texts() {
    static const std::vector<text_entry> texts = read_texts(sample_issue_bytes());
    return texts;
}

void build(benchmark::State& state) {
    for (auto _ : state) {
        search_index index = search_index::of_texts(sample_texts());
        benchmark::DoNotOptimize(index);
    }
}

void convert(benchmark::State& state) {
    for (auto _ : state) {
        size_t size = 0;
        for (const text_entry& t : sample_texts()) size += text_to_utf8(t.bytes).size();
        benchmark::DoNotOptimize(size);
    }
}

const char* const query_word = "diákokról";
const char* const scan_word = "diák";

void query(benchmark::State& state) {
    const search_index index = search_index::of_texts(sample_texts());
    for (auto _ : state) {
        auto hits = index.find(query_word);
        benchmark::DoNotOptimize(hits);
    }
}

// Every occurrence of the word's plain form in every page: the least a search can look at.
void scan(benchmark::State& state) {
    const search_index index = search_index::of_texts(sample_texts());
    for (auto _ : state) {
        size_t found = 0;
        for (const search_text& t : index.texts())
            for (const std::string& page : t.pages)
                for (size_t at = page.find(scan_word); at != std::string::npos;
                     at = page.find(scan_word, at + 1))
                    ++found;
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(build)->Name("build/sample")->Unit(benchmark::kMillisecond);
BENCHMARK(convert)->Name("convert/sample")->Unit(benchmark::kMillisecond);
BENCHMARK(query)->Name("query/sample")->Unit(benchmark::kMicrosecond);
BENCHMARK(scan)->Name("scan/sample")->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
