// The reader's own code run for the export: its picture decoder for a picture's pixels, and a
// whole scripted run of the reader for the screens. The only part of the export that drives
// the headless machine.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Decodes picture `number` at `position` of the content file with the reader's decoder, no
// colour protected, and returns its width x height pixels (the first `width` of its `drawn_width`
// columns). False when the reader draws nothing of it.
bool decode_picture(const std::filesystem::path& content_file, uint32_t position, int16_t number,
                    uint16_t width, uint16_t height, std::vector<uint8_t>* pixels);

// A scripted run of the reader: keys and shots, one script line each ("key Enter",
// "shot NAME.png", a plain name without blanks).
struct screen_run {
    std::vector<std::string> lines;
};

// Runs the reader without a mouse in `work` (which holds the content file by the reader's name,
// and where the shots are written), with its console output kept off standard output. Returns
// false with a reason when the script cannot run; shots that failed are added to errors.
bool run_reader(const std::filesystem::path& work, const screen_run& run,
                std::vector<std::string>* errors);
