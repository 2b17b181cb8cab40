/*
 * Appends JSON records as lines to a size-bounded file and reads them back. Append opens the file
 * lazily through Open, calls Rotate when the new line would pass the limit, then writes and
 * flushes. The rotation test relies on size_, which Open measures from disk and Append advances
 * after each good write. A failed open or write closes the stream, so the next Append starts over
 * from Open.
 */
#include "game/services/AnalyticsLog.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"

namespace ct {

namespace {
// "analytics/events.jsonl" splits into "analytics", "events" and ".jsonl", which gives
// "analytics/events.1.jsonl".
std::string PreviousPathOf(const std::string& path) {
    std::filesystem::path p(path);
    std::string ext = p.extension().string();
    return (p.parent_path() / (p.stem().string() + ".1" + ext)).string();
}
}  // namespace

// previous_ reads the member path_, since the parameter has been moved from; this needs path_
// declared before previous_.
AnalyticsLog::AnalyticsLog(std::string path, size_t maxBytes)
    : path_(std::move(path)), previous_(PreviousPathOf(path_)), maxBytes_(maxBytes) {}

bool AnalyticsLog::Open() {
    if (out_.is_open()) return true;
    eng::File::CreateDirectories(eng::File::Parent(path_));
    std::error_code ec;
    auto existing = std::filesystem::file_size(path_, ec);
    // A file that does not exist yet sets ec and counts as empty.
    size_ = ec ? 0 : static_cast<size_t>(existing);
    // A crash mid-line leaves a torn last line: start on a fresh line so the next one reads.
    bool torn = false;
    if (size_ > 0) {
        std::ifstream in(path_, std::ios::binary);
        in.seekg(-1, std::ios::end);
        char last = '\n';
        torn = in.get(last) && last != '\n';
    }
    out_.open(path_, std::ios::binary | std::ios::app);
    if (out_ && torn) {
        out_.put('\n');
        ++size_;
    }
    if (!out_) {
        if (!failed_) eng::Log::Error("analytics: cannot write " + path_);
        failed_ = true;
        out_.close();
        // close() sets the fail bit on a stream that is not open, so clear() has to come after it.
        out_.clear();
        return false;
    }
    return true;
}

void AnalyticsLog::Rotate() {
    out_.close();
    out_.clear();
    eng::File::Remove(previous_);
    eng::File::Rename(path_, previous_);
    size_ = 0;
}

bool AnalyticsLog::Append(const nlohmann::json& record) {
    std::string line = eng::Json::Dump(record);
    line.push_back('\n');
    if (!Open()) return false;
    // With a limit of 100 and 90 bytes written, a 10-byte line still fits and an 11-byte line
    // rotates. An empty file is not rotated, so a line longer than the limit is written whole.
    if (size_ > 0 && size_ + line.size() > maxBytes_) {
        Rotate();
        if (!Open()) return false;
    }
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.flush();
    if (!out_) {
        if (!failed_) eng::Log::Error("analytics: cannot write " + path_);
        failed_ = true;
        out_.close();
        out_.clear();
        return false;
    }
    // A good write arms the error log again, so a later failure is reported once more.
    failed_ = false;
    size_ += line.size();
    return true;
}

std::vector<nlohmann::json> AnalyticsLog::ReadBack() const {
    std::vector<nlohmann::json> out;
    for (const std::string* file : {&previous_, &path_}) {
        auto text = eng::File::ReadAll(*file);
        if (!text) continue;
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty()) continue;
            if (auto v = eng::Json::Parse(line)) out.push_back(std::move(*v));
        }
    }
    return out;
}

}  // namespace ct
