// espeak-ng and LAME, loaded when the export narrates rather than when the tool starts: the
// synthesizer pulls in the sound servers' libraries (PulseAudio, ALSA, X11 among them), whose
// memory would otherwise be in every run of the tool, the reader's own included.
#pragma once
#include <espeak-ng/speak_lib.h>
#include <lame/lame.h>
#include <string>

struct espeak_library {
    decltype(&::espeak_Initialize) initialize;
    decltype(&::espeak_SetVoiceByName) set_voice_by_name;
    decltype(&::espeak_SetSynthCallback) set_synth_callback;
    decltype(&::espeak_Synth) synth;
    decltype(&::espeak_Synchronize) synchronize;
    decltype(&::espeak_Terminate) terminate;
};

struct lame_library {
    decltype(&::lame_init) init;
    decltype(&::lame_set_in_samplerate) set_in_samplerate;
    decltype(&::lame_set_out_samplerate) set_out_samplerate;
    decltype(&::lame_set_num_channels) set_num_channels;
    decltype(&::lame_set_mode) set_mode;
    decltype(&::lame_set_VBR) set_vbr;
    decltype(&::lame_set_brate) set_brate;
    decltype(&::lame_set_quality) set_quality;
    decltype(&::lame_set_bWriteVbrTag) set_write_vbr_tag;
    decltype(&::lame_init_params) init_params;
    decltype(&::lame_encode_buffer) encode_buffer;
    decltype(&::lame_encode_flush) encode_flush;
    decltype(&::lame_close) close;
};

// Each library's functions, loaded on the first call; null, and *error saying why, when it
// cannot be loaded.
const espeak_library* load_espeak_library(std::string* error);
const lame_library* load_lame_library(std::string* error);
