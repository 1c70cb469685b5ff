// Screenshots: the 640x480 screen as the reader shows it, written as a PNG into the user's
// pictures folder under a name with the date and time.
#include "platform/machine.h"
#include "platform/notices.h"
#include "platform/sdl/window.h"

#include <png.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sdl_backend {

namespace {

bool is_folder(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// xdg-user-dir's PICTURES folder when it is there, else the home folder. The command is fixed;
// nothing from outside goes into it.
std::string pictures_folder() {
    std::string folder;
    if (std::FILE* p = popen("xdg-user-dir PICTURES 2>/dev/null", "r")) {
        char line[PATH_MAX];
        if (std::fgets(line, sizeof line, p)) folder = line;
        pclose(p);
        while (!folder.empty() && (folder.back() == '\n' || folder.back() == '/'))
            folder.pop_back();
    }
    if (is_folder(folder)) return folder;
    const char* home = std::getenv("HOME");
    if (home && is_folder(home)) return home;
    if (passwd* pw = getpwuid(getuid()); pw && is_folder(pw->pw_dir)) return pw->pw_dir;
    return ".";
}

bool write_png(std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info && !setjmp(png_jmpbuf(png))) {
        uint32_t colours[256];
        machine_colours_argb(colours);
        png_init_io(png, file);
        png_set_IHDR(png, info, screen_width, screen_height, 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_byte row[screen_width * 3];
        for (int y = 0; y < screen_height; ++y) {
            const uint8_t* src = machine_frame() + y * screen_width;
            for (int x = 0; x < screen_width; ++x) {
                uint32_t c = colours[src[x]];
                row[x * 3] = static_cast<png_byte>(c >> 16);
                row[x * 3 + 1] = static_cast<png_byte>(c >> 8);
                row[x * 3 + 2] = static_cast<png_byte>(c);
            }
            png_write_row(png, row);
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return ok;
}

} // namespace

std::string take_screenshot() {
    std::string folder = pictures_folder();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "qrx09-%Y%m%d-%H%M%S", &local);

    // Written whole under a hidden name first, so nobody sees half a picture under the real one.
    std::string part = folder + "/.qrx09-shot-XXXXXX";
    int fd = mkstemp(part.data());
    // mkstemp makes the file private; a picture gets the user's normal mode.
    mode_t mask = umask(0);
    umask(mask);
    if (fd >= 0) fchmod(fd, 0666 & ~mask);
    std::FILE* file = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    int error = errno;
    bool written = file && write_png(file);
    if (file && std::fclose(file) != 0) written = false;
    if (file && !written) error = errno ? errno : EIO;
    if (fd >= 0 && !file) close(fd);

    // A second shot within the same second gets -2, -3, ...; a link never replaces a file.
    std::string name;
    if (written) error = EEXIST; // unless a link below works or fails otherwise
    for (int n = 1; written && n < 100; ++n) {
        std::string candidate = stamp;
        if (n > 1) candidate.append("-").append(std::to_string(n));
        candidate += ".png";
        std::string path = folder + "/" + candidate;
        if (link(part.c_str(), path.c_str()) == 0) {
            name = candidate;
            break;
        }
        // A file system without hard links (FAT on a memory stick) gets a rename, which replaces
        // nothing that was there a moment before.
        if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) {
            if (access(path.c_str(), F_OK) == 0) continue;
            if (rename(part.c_str(), path.c_str()) == 0) {
                name = candidate;
                break;
            }
        }
        if (errno != EEXIST) {
            error = errno;
            break;
        }
    }
    if (fd >= 0) unlink(part.c_str());
    if (!name.empty()) return "screenshot " + name + " in " + shown_folder(folder);
    std::fprintf(stderr, "qrx09: the screenshot was not saved in %s: %s\n", folder.c_str(),
                 std::strerror(error));
    return "screenshot not saved: " + std::string(std::strerror(error));
}

} // namespace sdl_backend
