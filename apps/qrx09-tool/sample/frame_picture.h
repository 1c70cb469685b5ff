// Picture 0 of the sample issue: the full-screen frame around the reader's work area.
#pragma once
#include "sample/pcx_encoder.h"

// The frame at 640 x 480 in colours 0..3 (and five pixels of colour 9), with its palette.
pcx_image draw_frame_picture();
