// configureAllocator: the process-wide memory policy of the game, set once at start-up.
// Pictures (captures, atlas pages, screenshots) are buffers of several megabytes made and freed
// again and again; by default the C library maps each one fresh from the system and every page
// faults in anew. The game keeps such buffers in its heap for reuse instead.
#pragma once

namespace platform {

void configureAllocator();

}  // namespace platform
