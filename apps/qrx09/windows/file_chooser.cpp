// The Windows build has no file chooser yet: the program says so as it does on a desktop
// without one, and a content file is given on the command line or dropped on the program.
#include "file_chooser.h"

chooser_answer choose_content_file(const std::string&, const std::string&) {
    chooser_answer answer;
    answer.kind = chooser_answer::no_chooser;
    return answer;
}
