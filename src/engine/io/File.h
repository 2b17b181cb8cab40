// Whole-file reads and atomic whole-file writes. Failures are a false / empty result and a
// log line, never an exception.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng::File {

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
// Creates the folder and its parents. True when it exists afterwards.
bool CreateDirectories(const std::string& path);
std::optional<std::string> ReadAll(const std::string& path);
// Writes to a temporary file beside the target, flushes it to disk and renames it over the
// target, so a crash or a full disk mid-write leaves the previous file whole. Creates the
// folder when needed.
bool WriteAtomic(const std::string& path, const std::string& data);
// Told of each file WriteAtomic wrote, for storage that keeps files only once it is flushed
// (a browser's: the page flushes its files to the site's database). None by default.
using WriteListener = void (*)(const std::string& path);
void SetWriteListener(WriteListener listener);
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
std::vector<std::string> List(const std::string& dir);  // file names, sorted
std::string Join(const std::string& a, const std::string& b);
std::string Parent(const std::string& path);

}  // namespace eng::File
