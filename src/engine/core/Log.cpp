/*
 * Keeps log lines in a ring and routes the free functions to the current World's buffer, or to
 * stderr alone when no World is current. Lines are numbered in one rising sequence, so readers can
 * resume where they stopped.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/scene/World.h"

namespace eng {

void LogBuffer::Add(LogLevel level, std::string_view text) {
    if (echo) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "[error] " : "",
                     static_cast<int>(text.size()), text.data());
    }
    LogLine line{next_++, level, std::string(text)};
    if (lines_.size() < capacity) {
        lines_.push_back(std::move(line));
    } else {
        // Once full, head_ marks the oldest line, which is overwritten. With capacity 3, the
        // fourth line lands in slot 0 and reading then starts at slot 1.
        lines_[head_] = std::move(line);
        head_ = (head_ + 1) % lines_.size();
    }
}

std::vector<LogLine> LogBuffer::Since(int64_t since) const {
    std::vector<LogLine> out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const LogLine& l = lines_[(head_ + i) % lines_.size()];
        if (l.index >= since) out.push_back(l);
    }
    return out;
}

bool LogBuffer::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

namespace {
void Write(LogLevel level, std::string_view text) {
    if (World* w = World::Current()) {
        w->Logs().Add(level, text);
    } else {
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "[error] " : "",
                     static_cast<int>(text.size()), text.data());
    }
}
}  // namespace

namespace Log {
void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
}  // namespace Log

}  // namespace eng
