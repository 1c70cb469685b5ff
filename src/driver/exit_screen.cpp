// The farewell screen: 22 lines of code page 437 text, each ended by a line feed, then zero
// bytes up to the full size (the array's initialiser leaves them zero).
#include "driver/exit_screen.h"

// clang-format off
const uint8_t exit_screen[exit_screen_size] =
    "                                  _______                              \n"
    " VALTORIN                        |       |                             \n"
    " was                             |       |       The BEST Diskmagazine    \n"
    " presented                       |       |                             \n"
    " by  the                         |_______|                             \n"
    "                                \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD                            \n"
    " TAVERO                       .-'~~~~~~~~~'-.                          \n"
    "                             /   .--. .--.   \\                         \n"
    "                            |   ( o ) ( o )   |               ,___,    \n"
    "                            |    '--' '--'    |               (o,o)   \n"
    "                            |        L        |               {`\"`}   \n"
    "                             \\    \\_____/    /                -\"-\"-   \n"
    "                              '-._________.-'                         \n"
    "                           _______\\  ><  /_______             \\o/     \n"
    "                          /        \\ || /        \\   Viszontl\xA0t\xA0sra!   \n"
    "                         /          \\||/          \\            / \\    \n"
    "                        |     1996.  \\/            |   Good bye!      \n"
    "                        |     augusztus 26.        |                  \n"
    "                         \\_________________________/                  \n"
    " I. \x82vfolyam                                                          \n"
    "                                                                      \n"
    "               A TAVERO csoport lapja  -  (C) 1996 by TAVERO group    \n";
// clang-format on
