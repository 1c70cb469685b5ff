// The standard streams as the reader writes them everywhere: bytes unchanged (the C runtime's
// text mode would write each line feed as CR LF, and a dump or raw console output must be the
// same bytes as on any system), and a Windows console showing them as UTF-8, its code pages
// put back when the program ends. The platform's library makes every program link this.
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

UINT output_code_page = 0;
UINT input_code_page = 0;

void put_back_code_pages() {
    if (output_code_page) SetConsoleOutputCP(output_code_page);
    if (input_code_page) SetConsoleCP(input_code_page);
}

struct binary_streams {
    binary_streams() {
        _setmode(0, _O_BINARY);
        _setmode(1, _O_BINARY);
        _setmode(2, _O_BINARY);
        output_code_page = GetConsoleOutputCP();
        input_code_page = GetConsoleCP();
        if (output_code_page || input_code_page) {
            SetConsoleOutputCP(CP_UTF8);
            SetConsoleCP(CP_UTF8);
            std::atexit(put_back_code_pages);
        }
    }
} streams_set;

} // namespace

extern "C" void qrx_windows_standard_streams() {}
