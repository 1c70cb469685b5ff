/*
 * Gives access to espeak-ng and LAME through tables of function pointers. Both loaders hand
 * load_once a function that fills the table, one find for each symbol, and pass on the caller's
 * error string. A library function that callers need must have both a field in the header's struct
 * and a find here.
 */
#include "export/speech_libraries.h"

#include "export/library_table.h"

using library_table::find;
using library_table::load_once;

const espeak_library* load_espeak_library(std::string* error) {
    return load_once<espeak_library>(
        "espeak-ng", 1, "espeak-ng",
        [](shared_library* h, espeak_library* e) {
            // The && chain stops at the first find that fails and makes the whole result false, so
            // true means that each field was filled.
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
            // The string names the C symbol and the field beside it takes its address; the
            // compiler cannot notice a string paired with the wrong field.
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
