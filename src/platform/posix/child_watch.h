// The child that ends with the process when a close request ends it at once (ending_at_once).
#pragma once
#include <sys/types.h>

// 0: none.
void end_child_with_process(pid_t child);
