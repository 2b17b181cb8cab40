// The engine log: normal and error lines, echoed to stderr and kept in the current World's
// buffer so tests and the control interface can read them back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Error };

struct LogLine {
    int64_t index = 0;
    LogLevel level = LogLevel::Info;
    std::string text;
};

// Keeps the lines of one World. Bounded: the oldest lines go once it is full.
class LogBuffer {
  public:
    void Add(LogLevel level, std::string_view text);
    // Lines whose index is >= since, oldest first.
    std::vector<LogLine> Since(int64_t since) const;
    bool Contains(std::string_view fragment) const;
    int64_t NextIndex() const { return next_; }
    void Clear() { lines_.clear(); }
    size_t capacity = 20000;
    bool echo = true;  // also write to stderr

  private:
    std::vector<LogLine> lines_;
    size_t head_ = 0;  // start of the ring once it is full
    int64_t next_ = 0;
};

namespace Log {
void Info(std::string_view text);
void Error(std::string_view text);
}  // namespace Log

}  // namespace eng
