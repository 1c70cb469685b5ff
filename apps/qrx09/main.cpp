// qrx09: the reader in a window of its own.
#include "driver/reader.h"

int main() {
    return reader_main();
}
