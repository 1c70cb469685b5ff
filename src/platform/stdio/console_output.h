// The console of the hosts that run in a terminal, on standard output.
#pragma once

// Whether the console's bytes reach standard output (they do from the start). A run that
// prints the console's words in their place turns them off.
void show_console_bytes(bool shown);
