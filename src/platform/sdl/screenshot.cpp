// Screenshots: the 640x480 screen as the reader shows it, written as a PNG into the user's
// pictures folder under a name with the date and time.
#include "platform/calendar.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/new_file.h"
#include "platform/notices.h"
#include "platform/png/png_writer.h"
#include "platform/sdl/window.h"
#include "platform/words_table.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace sdl_backend {

namespace {

bool is_folder(const std::string& path) {
    return !path.empty() && kind_of(path) == path_kind::folder;
}

// The desktop's pictures folder when it is there, else the home folder.
std::string pictures_folder() {
    std::string folder = pictures_folder_of_user();
    if (is_folder(folder)) return folder;
    if (std::string home = home_folder(); is_folder(home)) return home;
    if (std::string home = home_folder_of_user(); is_folder(home)) return home;
    return ".";
}

} // namespace

std::string take_screenshot() {
    std::string folder = pictures_folder();
    std::tm local = local_calendar_time(std::time(nullptr));
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "qrx09-%Y%m%d-%H%M%S", &local);
    std::string name;

    // Written whole under a hidden name first, so nobody sees half a picture under the real
    // one; a second shot within the same second gets -2, -3, ...
    new_file file;
    int error = 0;
    if (!new_file_create(&file, folder + "/" + stamp + ".png")) {
        error = errno;
    } else {
        png_writer::failure why;
        bool written = png_writer::write(
            file.stream,
            png_writer::screen(machine_frame(), machine_palette(), png_writer::picture::kind::rgb),
            {}, &why);
        if (!written) error = why.error_number ? why.error_number : EIO;
        if (!new_file_finish(&file) && written) error = errno ? errno : EIO;
        if (error == 0) error = EEXIST;
        for (int n = 1; error == EEXIST && n < 100; ++n) {
            std::string candidate = stamp;
            if (n > 1) candidate.append("-").append(std::to_string(n));
            candidate += ".png";
            error = new_file_place(&file, folder + "/" + candidate);
            if (error == 0) name = candidate;
        }
        new_file_discard(&file);
    }
    if (!name.empty()) {
        post_notice_words(
            fill_words(words_table::screenshot, {{"file", shown_folder(folder) + "/" + name}}));
        return worded(gettext_noop("screenshot %s in %s"), {name, shown_folder(folder)});
    }
    report_on_stderr(gettext_noop("the screenshot was not saved in %s: %s"),
                     {folder, std::strerror(error)});
    post_notice_words(fill_words(words_table::not_saved, {{"reason", std::strerror(error)}}));
    return worded(gettext_noop("screenshot not saved: %s"), {std::strerror(error)});
}

} // namespace sdl_backend
