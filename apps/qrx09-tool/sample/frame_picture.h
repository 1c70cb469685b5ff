// Picture 0 of the sample issue: the full-screen frame around the reader's work area.
#pragma once
#include "sample/pcx_encoder.h"

// The whole screen in colours 0..3 (and five pixels of colour 9), with its palette.
pcx_image draw_frame_picture();

// The owl beside the title box, 12 x 10: a digit is a colour index, '.' leaves the pixel as it is.
// Its first 10 columns are the bird; the last lies on the box's edge.
constexpr int frame_owl_rows = 10, frame_owl_bird_columns = 10;
extern const char* const frame_owl[frame_owl_rows];
