// A page made of picture references (0xF9 "08" again and again, as a damaged bibliography text
// holds them), drawn by view_article: one reference beside thousands at the same place.
#include "content/content_file.h"
#include "view_page.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

void BM_PageOfReferences(benchmark::State& state) {
    const auto references = static_cast<int>(state.range(0));
    if (chdir(QRX09_SAMPLE_DIR) != 0) {
        state.SkipWithError("cannot enter the sample folder");
        return;
    }
    std::string page;
    for (int i = 0; i < references; ++i)
        page += "\xF9"
                "08";
    page += "\n";
    fresh_page_screen();
    view_page(state, page);
    state.SetLabel(std::to_string(references) + " references to picture 8");
}
BENCHMARK(BM_PageOfReferences)->Arg(1)->Arg(16931)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
