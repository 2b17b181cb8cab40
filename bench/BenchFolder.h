#pragma once
// A scratch folder for one benchmark run. The process id keeps two runs at once (two engineers,
// or a summary run beside a profile) from clearing each other's folders.

#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path BenchFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("ct-bench-" + name + "-" + std::to_string(::getpid()));
}
