// The standard streams and the terminal behind them: whether one reaches a terminal, standard
// input read key by key, and a stream sent nowhere for a while. platform/posix/ holds the POSIX
// form.
#pragma once

enum class standard_stream { input, output, error };

// Whether the stream reaches a terminal (it does not when it is a pipe or a file, or when the
// program was started from the desktop).
bool is_terminal(standard_stream stream);

// Standard input key by key: when it is a terminal, without echo and without waiting for a
// whole line, from begin until end; begin says whether it is a terminal, so changed.
bool begin_keys_one_by_one();
void end_keys_one_by_one();
// Whether a byte of standard input can be read within `wait_ms` milliseconds (0: only what is
// there now; negative: without limit).
bool standard_input_ready(int wait_ms);
// Reads one byte of standard input: false at its end or on an error.
bool read_standard_input(unsigned char* byte);

// Sends standard output or standard error nowhere until put back, what was written before it
// flushed first. The handle says where it went before; put_back_stream takes it.
int send_stream_nowhere(standard_stream stream);
void put_back_stream(standard_stream stream, int handle);
