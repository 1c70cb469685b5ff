// qrx09: the reader in a window of its own.
#include "driver/reader.h"
#include "platform/sdl/shut_down.h"

int main() {
    int status = reader_main();
    sdl_backend::shut_down();
    return status;
}
