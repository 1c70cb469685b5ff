// The reader's own code run for the export: its picture decoder for a picture's pixels, and a
// whole scripted run of the reader for the screens. The only part of the export that drives
// the headless machine.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Decodes picture `number` at `position` of the content file with the reader's decoder, no
// colour protected, and returns its width x height pixels (the first `width` of its `drawn_width`
// columns). False when the reader draws nothing of it.
bool decode_picture(const std::filesystem::path& content_file, uint32_t position, int16_t number,
                    uint16_t width, uint16_t height, std::vector<uint8_t>* pixels);

// A scripted run of the reader: keys and screens, one script line each ("key Enter", or
// "screen N" for the screen shown when the reader next waits).
struct screen_run {
    std::string script;
    void key(const std::string& name) { script += "key " + name + "\n"; }
    void screen(size_t number) { script += "dump " + std::to_string(number) + "\n"; }
};

// Called with a screen's number as the reader shows it, its frame and palette on the machine
// (headless::frame(), headless::palette()); returns false to end the run there.
using screen_taker = std::function<bool(size_t number)>;

// Runs the reader without a mouse in `work` (which holds the content file by the reader's name),
// with its console output kept off standard output. Returns false with a reason when the
// script cannot run.
bool run_reader(const std::filesystem::path& work, const screen_run& run, const screen_taker& take,
                std::string* error);
