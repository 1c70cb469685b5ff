/*
 * Speaks the lines of a text with espeak-ng and passes the samples to LAME as they arrive, so that
 * no whole recording is held in memory. The synthesizer calls back into heard(), which finds its
 * narrator through the global `speaking` and hands the block to encode(), which appends the MP3
 * bytes to the output file. The running sample count gives the clip times. open() has to succeed
 * before narrate(), and since `speaking` is one pointer for the program, only one text can be read
 * at a time.
 */
#include "export/narration.h"

#include "export/page_markup.h"
#include "platform/interruption.h"

#include "export/speech_libraries.h"

namespace {

// The narrator whose text is being spoken: the synthesizer's callback has no other way back.
narrator* speaking = nullptr;

// The libraries, loaded by the first narrator that opens.
const espeak_library* speech = nullptr;
const lame_library* mp3 = nullptr;

constexpr int bit_rate = 48; // kbit/s, mono speech
constexpr int encoder_quality = 5;

} // namespace

bool has_words(const std::vector<text_page>& pages) {
    for (const text_page& page : pages)
        for (const auto& line : page.lines)
            if (line_has_words(line)) return true;
    return false;
}

// encoder_ is set only while a text is being read and open_ only once the synthesizer runs, so
// neither library pointer is used here before it was loaded.
narrator::~narrator() {
    if (encoder_) mp3->close(static_cast<lame_global_flags*>(encoder_));
    if (open_) speech->terminate();
}

bool narrator::open(std::string* error) {
    if (!speech) speech = load_espeak_library(error);
    if (!mp3) mp3 = load_lame_library(error);
    if (!speech || !mp3) return false;
    rate_ = speech->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 500, nullptr, 0);
    if (rate_ <= 0) {
        *error = "the speech synthesizer espeak-ng cannot be started";
        return false;
    }
    // Set before the voice is chosen, so that the destructor also ends a synthesizer that started
    // but lacks the voice.
    open_ = true;
    if (speech->set_voice_by_name("hu") != EE_OK) {
        *error = "espeak-ng has no Hungarian voice";
        return false;
    }
    speech->set_synth_callback(reinterpret_cast<t_espeak_callback*>(&narrator::heard));
    return true;
}

// Returning 0 lets espeak-ng go on and 1 makes it stop. A call without samples carries no audio
// and is passed over.
int narrator::heard(short* samples, int count, void*) {
    if (!speaking || !samples || count <= 0) return 0;
    return speaking->encode(samples, count) ? 0 : 1;
}

bool narrator::encode(const short* samples, int count) {
    auto* gf = static_cast<lame_global_flags*>(encoder_);
    // LAME's worst case for one call: 1000 samples get 1250 + 7200 = 8450 bytes.
    mp3_.resize(static_cast<size_t>(count) * 5 / 4 + 7200);
    int n =
        mp3->encode_buffer(gf, samples, samples, count, mp3_.data(), static_cast<int>(mp3_.size()));
    samples_ += static_cast<unsigned long long>(count);
    // A negative n is LAME's error code; it is tested first, so it never becomes a length.
    if (n < 0 || !file_->put({reinterpret_cast<const char*>(mp3_.data()), size_t(n)})) ok_ = false;
    return ok_;
}

bool narrator::narrate(const std::vector<text_page>& pages, output_file* file,
                       std::vector<line_clip>* clips, std::string* error) {
    lame_global_flags* gf = mp3->init();
    if (!gf) {
        *error = "the MP3 encoder cannot be started";
        return false;
    }
    encoder_ = gf;
    mp3->set_in_samplerate(gf, rate_);
    mp3->set_out_samplerate(gf, rate_);
    mp3->set_num_channels(gf, 1);
    mp3->set_mode(gf, MONO);
    mp3->set_vbr(gf, vbr_off);
    mp3->set_brate(gf, bit_rate);
    mp3->set_quality(gf, encoder_quality);
    // The tag would be a first frame to be filled in after the last one, and output_file can only
    // append.
    mp3->set_write_vbr_tag(gf, 0);
    bool ok = mp3->init_params(gf) >= 0;
    if (!ok) *error = "the MP3 encoder refuses its settings";
    file_ = file;
    samples_ = 0;
    ok_ = true;
    speaking = this;
    for (size_t p = 0; ok && p < pages.size(); ++p)
        for (size_t l = 0; ok && l < pages[p].lines.size(); ++l) {
            if (!line_has_words(pages[p].lines[l])) continue;
            std::string words = line_words(pages[p].lines[l]);
            // Time comes from samples already encoded: 44100 of them at a rate of 22050 begin the
            // line at 2.0 s.
            double begin = static_cast<double>(samples_) / rate_;
            if (speech->synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0,
                              espeakCHARS_UTF8, nullptr, nullptr) != EE_OK) {
                *error = "espeak-ng could not speak a line";
                ok = false;
            }
            speech->synchronize();
            // A failed write or a signal ends the reading without setting *error; the caller has
            // to look for those elsewhere.
            ok = ok && ok_ && interruption_signal() == 0;
            clips->push_back({p, l, begin, static_cast<double>(samples_) / rate_});
        }
    speaking = nullptr;
    if (ok) {
        // LAME holds back its last samples until flushed; without this the end of the last line
        // would be missing.
        mp3_.resize(7200);
        int n = mp3->encode_flush(gf, mp3_.data(), static_cast<int>(mp3_.size()));
        ok = n >= 0 && file->put({reinterpret_cast<const char*>(mp3_.data()), size_t(n)});
    }
    mp3->close(gf);
    encoder_ = nullptr;
    file_ = nullptr;
    return ok;
}
