// The entry of the window program on Windows: SDL's WinMain reads the command line as UTF-16
// and calls SDL_main with the arguments in UTF-8; they go to the program's own main (built as
// qrx_program_main).
int qrx_program_main(int argc, char** argv);

extern "C" int SDL_main(int argc, char** argv) {
    return qrx_program_main(argc, argv);
}
