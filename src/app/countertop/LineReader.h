// Control lines read on a thread of their own, so a window keeps drawing while it waits for
// the next command; the frame loop takes what has arrived between frames.
#pragma once

#include <istream>
#include <memory>
#include <string>

namespace app {

class LineReader {
  public:
    // Reads `in` until its end. The stream is shared with the reading thread, which may
    // outlive this object (a read from standard input cannot be interrupted).
    explicit LineReader(std::shared_ptr<std::istream> in);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line that has arrived; false when none is waiting.
    bool Next(std::string& line);
    // The stream ended and every line was taken.
    bool finished() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace app
