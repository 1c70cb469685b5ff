// The window program's last step: closes SDL once the reader has ended.
#pragma once

namespace sdl_backend {
void shut_down();
}
