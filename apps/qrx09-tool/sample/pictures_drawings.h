// The drawings behind draw_sample_picture, one function a picture.
#pragma once
#include "sample/pcx_encoder.h"

namespace art {

pcx_image schoolmaster_portrait();  // 1
pcx_image old_professor_portrait(); // 2
pcx_image student_portrait();       // 3
pcx_image teacher_woman_portrait(); // 4
pcx_image bell_tower_engraving();   // 5
pcx_image principal_portrait();     // 6
pcx_image quill_and_books();        // 7
pcx_image college_engraving();      // 8
pcx_image master_with_rod();        // 9
pcx_image classroom_engraving();    // 10

} // namespace art
