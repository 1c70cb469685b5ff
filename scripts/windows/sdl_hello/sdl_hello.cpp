// Starts SDL's offscreen video driver, opens and draws a window, and says what ran, with the
// versions of the other libraries and a SHA-256 that shows nettle's code (assembly included)
// runs.
#include <SDL.h>
#include <nettle/sha2.h>
#include <png.h>
#include <zip.h>
#include <zlib.h>

#include <cstdio>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_hello: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("sdl_hello", 0, 0, 640, 480, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 170)) != 0 ||
        SDL_UpdateWindowSurface(window) != 0) {
        std::fprintf(stderr, "sdl_hello: window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_version linked;
    SDL_GetVersion(&linked);
    std::printf("hello from SDL %d.%d.%d on %s, %s\n", linked.major, linked.minor, linked.patch,
                SDL_GetCurrentVideoDriver(), SDL_GetPlatform());
    SDL_DestroyWindow(window);
    SDL_Quit();

    sha256_ctx sha;
    sha256_init(&sha);
    sha256_update(&sha, 3, reinterpret_cast<const uint8_t*>("abc"));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&sha, sizeof digest, digest);
    std::printf("zlib %s, libpng %s, libzip %s, sha256(abc) ", zlibVersion(),
                png_get_libpng_ver(nullptr), zip_libzip_version());
    for (uint8_t byte : digest) std::printf("%02x", byte);
    std::printf("\n");
    return 0;
}
