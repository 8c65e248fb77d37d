// Log: the game's debug log. Lines go to every registered sink as "[level] message".
// Thread-safe: any thread may log; sinks are called under one lock, one line at a time.
// By default a StderrSink is installed; clearSinks() removes it (tests use a MemorySink).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning", "error".
std::string_view logLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink();
    // line is already formatted as "[level] message" (no trailing newline). Called under the log's
    // lock, so a sink must not log itself.
    virtual void write(LogLevel level, std::string_view line) = 0;
};

class Log {
public:
    static void debug(std::string_view message);
    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);

    // Concatenates the parts with operator<< : Log::infof("loaded ", count, " items").
    template <class... A>
    static void debugf(A&&... parts) {
        if (minLevel() <= LogLevel::Debug) write(LogLevel::Debug, concat(std::forward<A>(parts)...));
    }
    template <class... A>
    static void infof(A&&... parts) { write(LogLevel::Info, concat(std::forward<A>(parts)...)); }
    template <class... A>
    static void warningf(A&&... parts) { write(LogLevel::Warning, concat(std::forward<A>(parts)...)); }
    template <class... A>
    static void errorf(A&&... parts) { write(LogLevel::Error, concat(std::forward<A>(parts)...)); }

    static void write(LogLevel level, std::string_view message);

    static void addSink(std::shared_ptr<LogSink> sink);
    static void removeSink(const std::shared_ptr<LogSink>& sink);
    static void clearSinks();
    // Lines below this level are dropped before formatting. Default: Debug.
    static void setMinLevel(LogLevel level);
    static LogLevel minLevel();
    // Debug and info lines whose message starts with prefix are dropped (a product build's
    // developer lines); warnings and errors always pass. Empty: nothing is dropped (default).
    static void setSilencedPrefix(std::string prefix);

private:
    template <class... A>
    static std::string concat(A&&... parts) {
        std::ostringstream out;
        (out << ... << std::forward<A>(parts));
        return std::move(out).str();
    }
};

class StderrSink : public LogSink {
public:
    void write(LogLevel level, std::string_view line) override;
};

// Writes "<timestamp> [level] message" lines to path. When the file would grow past maxBytes
// it rotates: game.log -> game.log.1 -> game.log.2 ... keeping keepFiles old files.
class RotatingFileSink : public LogSink {
public:
    explicit RotatingFileSink(std::filesystem::path path, std::uintmax_t maxBytes = 1024 * 1024,
                              int keepFiles = 3);
    void write(LogLevel level, std::string_view line) override;
    const std::filesystem::path& path() const { return path_; }

private:
    void rotate();
    void openFile();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    int keepFiles_;
    std::ofstream file_;
    std::uintmax_t size_ = 0;
};

// Keeps every line in memory; for tests and the in-game console.
// Read `lines` directly only while no other thread logs; contains/count/clear lock.
class MemorySink : public LogSink {
public:
    void write(LogLevel level, std::string_view line) override;
    bool contains(std::string_view text) const;
    // Number of lines containing text.
    size_t count(std::string_view text) const;
    void clear();

    std::vector<std::string> lines;

private:
    mutable std::mutex mutex_;
};

}  // namespace engine
