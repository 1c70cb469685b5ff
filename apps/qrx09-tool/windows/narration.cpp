// The narrated export in the Windows build, which has neither espeak-ng nor LAME yet: asked
// for, it fails with a message that says so, and the rest of the export is as on any system.
#include "export/narration.h"

#include "export/page_markup.h"

bool has_words(const std::vector<text_page>& pages) {
    for (const text_page& page : pages)
        for (const auto& line : page.lines)
            if (line_has_words(line)) return true;
    return false;
}

narrator::~narrator() = default;

bool narrator::open(std::string* error) {
    *error = "the Windows build has no speech synthesizer (espeak-ng) and no MP3 encoder (LAME)";
    return false;
}

bool narrator::narrate(const std::vector<text_page>&, output_file*, std::vector<line_clip>*,
                       std::string* error) {
    *error = "the Windows build cannot read texts aloud";
    return false;
}
