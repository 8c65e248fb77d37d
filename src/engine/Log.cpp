/*
 * Filters each message, formats it once and hands the same line to the registered sinks while a
 * process-wide mutex is held. The sink list and the filter settings sit together in one LogState,
 * so a change to them waits until a line in progress has reached its sinks. The level helpers all
 * go through Log::write. The sinks add what they need: the file sink prefixes a timestamp and
 * rotates by size, while the memory sink guards its lines with a second mutex.
 */
#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    // Installed together with the state, so lines logged before any addSink call still reach
    // stderr.
    std::vector<std::shared_ptr<LogSink>> sinks{std::make_shared<StderrSink>()};
    LogLevel minLevel = LogLevel::Debug;
    std::string silencedPrefix;
};

LogState& state() {
    static auto* s = new LogState;  // never destroyed: static destructors may still log at exit
    return *s;
}

std::string timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    // Fills the local tm; plain localtime returns a static buffer that other threads could
    // overwrite.
    localtime_r(&t, &tm);
    char buf[32];
    const size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    std::string out(buf, n);
    out += '.';
    // The digits are split by hand to keep leading zeros: ms = 47 gives '0', '4', '7'.
    out += static_cast<char>('0' + ms / 100);
    out += static_cast<char>('0' + ms / 10 % 10);
    out += static_cast<char>('0' + ms % 10);
    return out;
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value cast from outside the four enumerators.
    return "?";
}

LogSink::~LogSink() = default;

void Log::debug(std::string_view message) { write(LogLevel::Debug, message); }
void Log::info(std::string_view message) { write(LogLevel::Info, message); }
void Log::warning(std::string_view message) { write(LogLevel::Warning, message); }
void Log::error(std::string_view message) { write(LogLevel::Error, message); }

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The comparison relies on the enumerators being declared in order of rising severity.
    if (level < s.minLevel || s.sinks.empty()) return;
    // Every string starts with an empty prefix, so without the empty() test the default setting
    // would drop all debug and info lines.
    if (level <= LogLevel::Info && !s.silencedPrefix.empty() && message.starts_with(s.silencedPrefix)) return;
    std::string line;
    // The longest level name, "warning", takes 7 characters and the brackets and space 3 more, so
    // 10 covers every level.
    line.reserve(message.size() + 10);
    line += '[';
    line += logLevelName(level);
    line += "] ";
    line += message;
    // The mutex is still held and is not recursive, so a sink must not call any Log function that
    // locks it, not even minLevel().
    for (const auto& sink : s.sinks) {
        try {
            sink->write(level, line);
        } catch (...) {
            // A failing sink (disk full...) must not take the game or the other sinks down.
        }
    }
}

void Log::addSink(std::shared_ptr<LogSink> sink) {
    // Log::write dereferences the entries unchecked, so a null must not enter the list.
    if (!sink) return;
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void Log::removeSink(const std::shared_ptr<LogSink>& sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Compares pointers and erases every match, so a sink added twice is gone after one call.
    std::erase(s.sinks, sink);
}

void Log::clearSinks() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.clear();
}

void Log::setMinLevel(LogLevel level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.minLevel = level;
}

void Log::setSilencedPrefix(std::string prefix) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.silencedPrefix = std::move(prefix);
}

LogLevel Log::minLevel() {
    LogState& s = state();
    // Released on return, before debugf goes on to write(), which takes the same mutex again.
    std::lock_guard lock(s.mutex);
    return s.minLevel;
}

void StderrSink::write(LogLevel, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

RotatingFileSink::RotatingFileSink(std::filesystem::path path, std::uintmax_t maxBytes, int keepFiles)
    : path_(std::move(path)), maxBytes_(std::max<std::uintmax_t>(maxBytes, 1)), keepFiles_(std::max(keepFiles, 0)) {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    openFile();
}

void RotatingFileSink::openFile() {
    std::error_code ec;
    const auto existing = std::filesystem::file_size(path_, ec);
    // A missing file starts at 0. An existing one is appended to, so its earlier bytes count
    // towards the limit.
    size_ = ec ? 0 : existing;
    file_.open(path_, std::ios::binary | std::ios::app);
}

void RotatingFileSink::rotate() {
    file_.close();
    std::error_code ec;
    auto numbered = [this](int i) {
        auto p = path_;
        p += "." + std::to_string(i);
        return p;
    };
    if (keepFiles_ == 0) {
        std::filesystem::remove(path_, ec);
    } else {
        std::filesystem::remove(numbered(keepFiles_), ec);
        // Runs from the highest number down so that no file lands on one not yet moved. With
        // keepFiles_ = 3, .3 is removed, then .2 becomes .3, .1 becomes .2, and the current file
        // becomes .1.
        for (int i = keepFiles_ - 1; i >= 1; --i) {
            if (std::filesystem::exists(numbered(i), ec)) std::filesystem::rename(numbered(i), numbered(i + 1), ec);
        }
        std::filesystem::rename(path_, numbered(1), ec);
    }
    file_.clear();
    file_.open(path_, std::ios::binary | std::ios::trunc);
    size_ = 0;
}

// file_ and size_ have no lock here; calls are kept apart by the mutex that Log::write holds.
void RotatingFileSink::write(LogLevel, std::string_view line) {
    std::string out = timestamp();
    out += ' ';
    out += line;
    out += '\n';
    // With maxBytes_ = 100 and size_ = 90, a 20-byte line rotates first. An empty file never
    // rotates, so a line longer than the limit is written whole.
    if (size_ > 0 && size_ + out.size() > maxBytes_) rotate();
    if (!file_.is_open()) return;
    file_.write(out.data(), static_cast<std::streamsize>(out.size()));
    file_.flush();  // a crash should not swallow the last lines before it
    size_ += out.size();
}

void MemorySink::write(LogLevel, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines.emplace_back(line);
}

// Takes no lock itself, because count() locks the same non-recursive mutex.
bool MemorySink::contains(std::string_view text) const { return count(text) > 0; }

size_t MemorySink::count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

void MemorySink::clear() {
    std::lock_guard lock(mutex_);
    lines.clear();
}

}  // namespace engine
