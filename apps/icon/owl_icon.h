// The program's icon: the owl of the frame picture on a rounded teal tile, drawn at any size.
#pragma once
#include <cstdint>
#include <vector>

// size x size pixels, row by row, as 0xAARRGGBB (transparent outside the tile). Sizes below 12
// give 12.
std::vector<uint32_t> draw_owl_icon(int size);
