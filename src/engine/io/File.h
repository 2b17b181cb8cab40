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
// Renames a file that could not be used to path + ".bad-" + stamp (with "-1", "-2"... when
// that exists), kept for a report. The new path, or "" when it could not be moved.
std::string MoveAside(const std::string& path, const std::string& stamp);
// A file named by someone outside the program (a command, a script) inside folder: a relative
// path of plain names, no "." or "..", no control characters, through folders that already
// exist inside it, naming nothing but a regular file if anything. The full path, or "" and
// the reason.
std::string PathInside(const std::string& folder, const std::string& relative, std::string& error);
std::vector<std::string> List(const std::string& dir);  // file names, sorted
std::string Join(const std::string& a, const std::string& b);
std::string Parent(const std::string& path);

}  // namespace eng::File
