/*
 * Constant tables, indexed by picture number, for finding and measuring the pictures.
 */
#include "content/content_file.h"

#include "platform/screen_geometry.h"

// Each offset is the sum of the sizes before it; picture_area_base + 553584 + 146421 gives
// content_file_size.
const picture_table_type picture_table = {
    {19260, 18299, 16728, 15357, 10749, 72053, 30640, 122869, 131919, 115710, 146421},
    {0, 19260, 37559, 54287, 69644, 80393, 152446, 183086, 305955, 437874, 553584},
};

// The frame picture fills the screen.
// clang-format off
const picture_extent picture_drawn_size[picture_count] = {
    {screen_width, screen_height}, {104, 144}, {104, 144}, {104, 128}, {116, 144}, {246, 380},
    {138, 176}, {240, 355}, {428, 271}, {258, 356}, {432, 240},
};
// clang-format on
