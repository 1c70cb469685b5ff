// Texts read aloud: each line that holds words (drawings left out) spoken in Hungarian by
// espeak-ng and encoded as MP3 by LAME as it is spoken, so that the audio goes to its file
// line by line, with where each line lies in it.
#pragma once
#include "export/line_clip.h"
#include "export/output_dir.h"
#include "export/text_pages.h"

#include <string>
#include <vector>

// Whether a text has anything to read aloud.
bool has_words(const std::vector<text_page>& pages);

class narrator {
  public:
    narrator() = default;
    ~narrator();
    narrator(const narrator&) = delete;
    narrator& operator=(const narrator&) = delete;

    // Starts the speech synthesizer with its Hungarian voice.
    bool open(std::string* error);
    // Speaks every line of the pages into `file` as one MP3 stream; a clip for each line.
    bool narrate(const std::vector<text_page>& pages, output_file* file,
                 std::vector<line_clip>* clips, std::string* error);

  private:
    static int heard(short* samples, int count, void* events);
    bool encode(const short* samples, int count);

    bool open_ = false;
    int rate_ = 0;
    void* encoder_ = nullptr; // the LAME encoder of the text being read
    output_file* file_ = nullptr;
    unsigned long long samples_ = 0;
    std::vector<unsigned char> mp3_;
    bool ok_ = true;
};
