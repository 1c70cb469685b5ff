#pragma once

// The reader's whole run in the current directory: start-up, the main loop, the farewell.
// Returns the exit status; never ends the calling process.
int reader_main();
