// Where the desktop host keeps the analytics it is sent: one JSON object per line in a file of
// the persistent-data folder. The file is bounded: once a line would take it past maxBytes it
// becomes the previous file (replacing the one before) and a new file starts, so at most about
// twice maxBytes are kept.
#pragma once

#include <cstddef>
#include <fstream>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace ct {

class AnalyticsLog {
  public:
    static constexpr const char* kFileName = "analytics/events.jsonl";
    static constexpr const char* kPreviousFileName = "analytics/events.1.jsonl";
    static constexpr size_t kDefaultMaxBytes = 1 << 20;

    // path: the current file; the previous one sits beside it with ".1" before the extension.
    explicit AnalyticsLog(std::string path, size_t maxBytes = kDefaultMaxBytes);

    // Appends one line (the object's compact JSON). False, with a log line, when it could not
    // be written; the game goes on either way.
    bool Append(const nlohmann::json& record);

    // Every line kept, oldest first (the previous file, then the current one). Lines that are
    // no JSON (a torn last line after a crash) are skipped.
    std::vector<nlohmann::json> ReadBack() const;

    const std::string& path() const { return path_; }
    const std::string& previousPath() const { return previous_; }
    size_t maxBytes() const { return maxBytes_; }
    void SetMaxBytes(size_t n) { maxBytes_ = n; }

  private:
    bool Open();
    void Rotate();

    std::string path_, previous_;
    size_t maxBytes_;
    size_t size_ = 0;
    std::ofstream out_;
    bool failed_ = false;  // logged once, then retried quietly
};

}  // namespace ct
