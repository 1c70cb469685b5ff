// The seven operations of the graphics kit: identify_adapter, set_mode_640x480,
// restore_text_mode, put_pixel, get_pixel, fill_box and set_palette. The stand-in machine
// provides them, inline where they draw, so the reader's code draws straight into its frame.
#pragma once
#include "platform/machine.h"
