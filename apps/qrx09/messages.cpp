#include "messages.h"

#include "start_folder.h"

#include <clocale>
#include <libintl.h>

void use_the_users_language(const std::string& program_path) {
    // Only what the messages need: the character set and the language. The reader's own
    // output depends on neither.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    std::string folder = program_path.substr(0, program_path.rfind('/') + 1);
    std::string built = folder + "messages";
    std::string catalogues = is_folder(built) ? built : folder + QRX09_LOCALE_FROM_BIN;
    bindtextdomain("qrx09", catalogues.c_str());
    textdomain("qrx09");
}
