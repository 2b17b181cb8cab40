#include "engine/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace eng::File {

namespace {
WriteListener writeListener = nullptr;
}  // namespace

void SetWriteListener(WriteListener listener) {
    writeListener = listener;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool CreateDirectories(const std::string& path) {
    if (path.empty()) return true;
    std::error_code ec;
    fs::create_directories(path, ec);
    // Asks for the outcome, because create_directories also returns false when the folder was
    // already there.
    return fs::is_directory(path, ec);
}

std::optional<std::string> ReadAll(const std::string& path) {
    // Plain reads into a string of the file's size: a start reads a few hundred files, and a
    // stream per file cost more than the reading.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out;
    struct stat st {};
    // One byte more than the size, so the read that finds the end needs no larger string.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.resize(static_cast<size_t>(st.st_size) + 1);
    size_t have = 0;
    for (;;) {
        if (have == out.size()) out.resize(std::max<size_t>(2 * out.size(), 4096));
        const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the end, or what a stream read would also stop at
        have += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(have);
    return out;
}

namespace {
// Writes all of data and flushes it to the disk.
bool WriteWholeAndSync(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}
}  // namespace

bool WriteAtomic(const std::string& path, const std::string& data) {
    std::string dir = Parent(path);
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ENOENT && !dir.empty()) {  // the folder is not there yet
        if (!CreateDirectories(dir)) {
            Log::Error("cannot create folder " + dir);
            return false;
        }
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        Log::Error("cannot write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteWholeAndSync(fd, data);
    if (::close(fd) != 0) ok = false;
    // Replacing a file the disk already holds leaves, after a crash, either the old file or
    // the new one under its name, whole either way. A new name only lasts once the folder is
    // flushed too, so only the first write of a file pays for that.
    bool existed = ::access(path.c_str(), F_OK) == 0;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("cannot write " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (!existed) {
        int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    if (writeListener) writeListener(path);
    return true;
}

// False also when there was nothing to remove.
bool Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

std::string MoveAside(const std::string& path, const std::string& stamp) {
    const std::string base = path + ".bad-" + stamp;
    std::string aside = base;
    for (int n = 1; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return Rename(path, aside) ? aside : std::string();
}

std::string PathInside(const std::string& folder, const std::string& relative, std::string& error) {
    if (folder.empty()) {
        error = "no folder for these files";
        return "";
    }
    if (relative.empty() || relative.front() == '/') {
        error = "the path must be relative to " + folder;
        return "";
    }
    for (unsigned char c : relative)
        if (c < 0x20 || c == 0x7f) {
            error = "the path holds a control character";
            return "";
        }
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(folder, ec);
    fs::path at = root;
    const fs::path rel(relative);
    for (auto it = rel.begin(); it != rel.end(); ++it) {
        const std::string part = it->string();
        if (part.empty() || part == "." || part == "..") {
            error = "the path may not hold \".\" or \"..\"";
            return "";
        }
        at /= part;
        const bool last = std::next(it) == rel.end();
        fs::file_status st = fs::symlink_status(at, ec);
        if (last) {
            if (fs::exists(st) && !fs::is_regular_file(st)) {
                error = at.string() + " is not a regular file";
                return "";
            }
        } else if (!fs::is_directory(st)) {
            // Never creates folders, and never follows a link out of the folder.
            error = at.string() + " is not a folder inside " + folder;
            return "";
        }
    }
    if (!fs::is_directory(root, ec)) {
        error = folder + " is not a folder";
        return "";
    }
    return at.string();
}

// A folder that cannot be opened gives an empty list. Subfolders are left out, and the order is by
// bytes, so "a10" comes before "a2".
std::vector<std::string> List(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file(ec)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

// "a/b.txt" gives "a"; a bare "b.txt" gives an empty string, which WriteAtomic takes as no folder
// to create.
std::string Parent(const std::string& path) {
    return fs::path(path).parent_path().string();
}

}  // namespace eng::File
