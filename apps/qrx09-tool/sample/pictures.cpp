/*
 * Picks the drawing function for a picture number and returns the image it makes.
 */
#include "sample/pictures.h"

#include "sample/pictures_drawings.h"

#include <stdexcept>
#include <string>

pcx_image draw_sample_picture(int number) {
    switch (number) {
    case 1:
        return art::schoolmaster_portrait();
    case 2:
        return art::old_professor_portrait();
    case 3:
        return art::student_portrait();
    case 4:
        return art::teacher_woman_portrait();
    case 5:
        return art::bell_tower_engraving();
    case 6:
        return art::principal_portrait();
    case 7:
        return art::quill_and_books();
    case 8:
        return art::college_engraving();
    case 9:
        return art::master_with_rod();
    case 10:
        return art::classroom_engraving();
    }
    // Number 0 ends up here too, since the frame comes from draw_frame_picture; build_sample_issue
    // therefore counts from 1 for this function.
    throw std::out_of_range("no sample picture " + std::to_string(number));
}
