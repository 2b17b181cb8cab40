/*
 * A detached thread appends lines to a queue in a shared State, and the owner takes them from the
 * front, so order is kept; one mutex guards both queue and end flag.
 */
#include "LineReader.h"

#include <deque>
#include <mutex>
#include <thread>

namespace app {

struct LineReader::State {
    std::shared_ptr<std::istream> in;
    std::mutex mutex;
    std::deque<std::string> lines;
    bool ended = false;
};

LineReader::LineReader(std::shared_ptr<std::istream> in) : state_(std::make_shared<State>()) {
    state_->in = std::move(in);
    std::thread([s = state_] {
        std::string line;
        // The read itself happens without the lock, so a stream that blocks does not hold up Next
        // or finished.
        while (std::getline(*s->in, line)) {
            std::lock_guard<std::mutex> lock(s->mutex);
            s->lines.push_back(std::move(line));
        }
        std::lock_guard<std::mutex> lock(s->mutex);
        s->ended = true;
    }).detach();
}

LineReader::~LineReader() = default;

bool LineReader::Next(std::string& line) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->lines.empty()) return false;
    line = std::move(state_->lines.front());
    state_->lines.pop_front();
    return true;
}

bool LineReader::finished() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->ended && state_->lines.empty();
}

}  // namespace app
