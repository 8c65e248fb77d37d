// appMain: the desktop entry point. Parses the command line, builds the engine with the
// platform services (window or headless, SQLite preferences, log file, audio) and runs the loop.
#pragma once

namespace platform {

int appMain(int argc, char** argv);

}  // namespace platform
