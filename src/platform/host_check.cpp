/*
 * A zero wait polls the host; its close_requested passes through uncaught.
 */
#include "platform/host_check.h"

#include "platform/host.h"

void check_in_with_host() {
    host_wait_for_input(0);
}
