// WorkerThreads: how many threads the engine may use for parallel work (page decoding, picture
// compression). The browser build has no threads of its own: everything runs on the one thread
// there, whatever the device's core count says.
#pragma once

#include <thread>

namespace engine {

inline unsigned workerThreadCount() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;
#else
    const unsigned n = std::thread::hardware_concurrency();
    return n ? n : 1;
#endif
}

}  // namespace engine
