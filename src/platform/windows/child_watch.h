// The child that ends with the process when a close request ends it at once (ending_at_once).
#pragma once

// Its process handle; null: none.
void end_child_with_process(void* process);
