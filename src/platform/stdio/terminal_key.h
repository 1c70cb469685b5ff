// The console's keyboard for the hosts that run in a terminal.
#pragma once

// One key from standard input in text mode, without echo: its byte (Enter as 13, Backspace as
// 8), or -1 when none came within `wait_ms` milliseconds. Throws close_requested when no more
// input can come.
int terminal_key(int wait_ms);
