#include "export/speech_libraries.h"

#include "platform/shared_library.h"

namespace {

// Looks one function up by its name; false when the library lacks it.
template <class F> bool find(shared_library* handle, const char* name, F* function) {
    *function = reinterpret_cast<F>(shared_library_function(handle, name));
    return *function != nullptr;
}

// Loads a library once and fills its table with `fill`; the table, or null and *error.
template <class Table, class Fill>
const Table* load_once(const char* name, int version, const char* shown, Fill fill,
                       std::string* error) {
    static Table table{};
    static bool loaded = false;
    if (loaded) return &table;
    std::string why;
    shared_library* handle = load_shared_library(name, version, &why);
    if (!handle) {
        *error = std::string("cannot load ") + shown + ": " + why;
        return nullptr;
    }
    if (!fill(handle, &table)) {
        *error = std::string("cannot load ") + shown + ": a function is missing from it";
        unload_shared_library(handle);
        return nullptr;
    }
    loaded = true;
    return &table;
}

} // namespace

const espeak_library* load_espeak_library(std::string* error) {
    return load_once<espeak_library>(
        "espeak-ng", 1, "espeak-ng",
        [](shared_library* h, espeak_library* e) {
            return find(h, "espeak_Initialize", &e->initialize) &&
                   find(h, "espeak_SetVoiceByName", &e->set_voice_by_name) &&
                   find(h, "espeak_SetSynthCallback", &e->set_synth_callback) &&
                   find(h, "espeak_Synth", &e->synth) &&
                   find(h, "espeak_Synchronize", &e->synchronize) &&
                   find(h, "espeak_Terminate", &e->terminate);
        },
        error);
}

const lame_library* load_lame_library(std::string* error) {
    return load_once<lame_library>(
        "mp3lame", 0, "LAME (libmp3lame)",
        [](shared_library* h, lame_library* l) {
            return find(h, "lame_init", &l->init) &&
                   find(h, "lame_set_in_samplerate", &l->set_in_samplerate) &&
                   find(h, "lame_set_out_samplerate", &l->set_out_samplerate) &&
                   find(h, "lame_set_num_channels", &l->set_num_channels) &&
                   find(h, "lame_set_mode", &l->set_mode) && find(h, "lame_set_VBR", &l->set_vbr) &&
                   find(h, "lame_set_brate", &l->set_brate) &&
                   find(h, "lame_set_quality", &l->set_quality) &&
                   find(h, "lame_set_bWriteVbrTag", &l->set_write_vbr_tag) &&
                   find(h, "lame_init_params", &l->init_params) &&
                   find(h, "lame_encode_buffer", &l->encode_buffer) &&
                   find(h, "lame_encode_flush", &l->encode_flush) &&
                   find(h, "lame_close", &l->close);
        },
        error);
}
