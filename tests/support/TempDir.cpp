/*
 * Creates a uniquely named folder on construction and deletes its tree on destruction, ignoring
 * removal errors.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace eng::test {

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/ct-test-XXXXXX";
    // mkdtemp overwrites the X's in place, so it gets a writable, null-terminated copy; tmpl stays
    // unchanged for the error message.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed for " + tmpl);
    path_ = buf.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::File(std::string_view relative) const {
    return path_ + "/" + std::string(relative);
}

}  // namespace eng::test
