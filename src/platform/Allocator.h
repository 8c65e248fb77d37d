// configureAllocator: the process-wide memory policy of the game, set once at start-up.
// Pictures (captures, atlas pages, screenshots) are buffers of several megabytes made and freed
// again and again; by default the C library maps each one fresh from the system and every page
// faults in anew. The game keeps such buffers in its heap for reuse instead.
#pragma once

namespace platform {

void configureAllocator();
// Gives the heap's free memory back to the system. Call it after a burst of big buffers was
// freed (atlas pages dropped on a scene change), never every frame.
void trimAllocator();

}  // namespace platform
