// Between long pieces of drawing: the host takes what the user did meanwhile, so that a close
// request ends the reader at once even in the middle of a page.
#pragma once

// Asks the host without waiting, whatever input is already queued; throws close_requested when
// the user has asked to close.
void check_in_with_host();
