// The standard streams and the terminal behind them: whether one reaches a terminal, standard
// input read key by key, and a stream sent nowhere for a while. platform/posix/ holds the POSIX
// form.
#pragma once

enum class standard_stream { input, output, error };

// Whether the stream reaches a terminal (it does not when it is a pipe or a file, or when the
// program was started from the desktop).
bool is_terminal(standard_stream stream);

// What the terminal does with the keys it answers itself: Ctrl+C, Ctrl+Z and Ctrl+\ send their
// signals and Ctrl+S holds output (as_signals), or every key comes to the program as its bytes
// (as_bytes), as an interactive program that reads every key wants it.
enum class control_keys { as_signals, as_bytes };

// Standard input key by key: when it is a terminal, without echo and without waiting for a
// whole line, from begin until end; begin says whether it is a terminal, so changed. Output is
// left as it is (a line feed still starts a new line).
bool begin_keys_one_by_one(control_keys control = control_keys::as_signals);
void end_keys_one_by_one();
// Whether a byte of standard input can be read within `wait_ms` milliseconds (0: only what is
// there now; negative: without limit).
bool standard_input_ready(int wait_ms);
// The same, but false at once when a request to end (platform/interruption.h) arrives meanwhile.
// While an interruption_watch and an end_requests_held both live, a request that came while the
// program was busy elsewhere is taken by the next of these waits, never lost between a look at
// interruption_signal() and the wait.
bool standard_input_ready_unless_interrupted(int wait_ms);
// Reads one byte of standard input: false at its end or on an error.
bool read_standard_input(unsigned char* byte);

// While one of these lives, writing to a pipe that nobody reads any more fails, as writing to a
// full disk does, instead of ending the program at once: a program that must put something
// back before it ends (the terminal's settings) sees the failure and ends in order.
class broken_pipes_fail {
  public:
    broken_pipes_fail();
    ~broken_pipes_fail();
    broken_pipes_fail(const broken_pipes_fail&) = delete;
    broken_pipes_fail& operator=(const broken_pipes_fail&) = delete;
};

// Sends standard output or standard error nowhere until put back, what was written before it
// flushed first. The handle says where it went before; put_back_stream takes it.
int send_stream_nowhere(standard_stream stream);
void put_back_stream(standard_stream stream, int handle);
