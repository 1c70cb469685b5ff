// The input codes that poll_input returns: they are named with every other key.
#pragma once
#include "platform/key_names.h"
