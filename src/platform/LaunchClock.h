// LaunchClock: seconds since the operating system started this process, for start-up figures
// that count what a player waits for (loading the program included). Where the system does not
// say, it counts from the first call.
#pragma once

namespace platform {

double secondsSinceLaunch();

}  // namespace platform
