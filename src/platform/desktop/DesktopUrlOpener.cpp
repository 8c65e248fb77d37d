/*
 * Finds an opener program and starts it detached with the URL as its argument, without waiting for
 * it to finish.
 */
#include "platform/desktop/DesktopUrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "engine/Log.h"

namespace platform {

// A name with a slash is tested as given; others are looked up along PATH, where the first
// executable match wins. An empty result means not found.
std::string DesktopUrlOpener::findProgram(const std::string& program) {
    if (program.empty()) return {};
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0 ? program : std::string();
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        std::string candidate = dir + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool DesktopUrlOpener::openUrl(const std::string& url) {
    const std::string exe = findProgram(program_);
    if (exe.empty()) {
        engine::Log::warningf("no URL opener '", program_, "' found; cannot open ", url);
        return false;
    }
    // Double fork: the opener is adopted by init and never left as a zombie of the game.
    const pid_t child = ::fork();
    if (child < 0) {
        engine::Log::errorf("could not start ", exe, " for ", url);
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            // The URL goes straight to the program as one argument; no shell interprets characters
            // such as & in it.
            char* const argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(url.c_str()), nullptr};
            ::execv(exe.c_str(), argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child exits right after the second fork, so the wait is short. Status 0 says that fork
    // worked; it does not report whether execv succeeded.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        engine::Log::errorf("could not start ", exe, " for ", url);
        return false;
    }
    return true;
}

}  // namespace platform
