// The sample issue's pictures 1 to 10, drawn by code: sepia portraits (1 to 4 and 6) and
// black-and-white engravings (5 and 7 to 10), in the sizes the reader's picture table gives.
#pragma once
#include "sample/pcx_encoder.h"

// Picture `number` (1..10) with its drawn width, pixel width and palette; every pixel uses
// colours 7..255, which the reader's protection rules leave as they are.
pcx_image draw_sample_picture(int number);
