/*
 * Ends a run by throwing its status, after the console calls.
 */
#include "platform/process.h"

#include "platform/console.h"

void end_program(int status) {
    console_flush();
    console_say();
    throw program_end{status};
}
