/*
 * Reads, sets aside and replaces whole files with direct system calls, reporting failures through
 * return values. A reader gets the complete content or none of it, and a writer prepares a
 * neighbouring temporary file that takes the real name only when it is complete. The functions
 * share no state.
 */
#include "platform/engine/StoredFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // The stamp is 16 characters long, sorts by time as plain text and has no colons.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A rename that fails rather than replace what is at `to`.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: a hard link cannot replace anything either.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    // Between the two calls both names lead to the same data, so a stop in the middle loses
    // nothing.
    return ::unlink(from.c_str());
}

}  // namespace

StoredRead ReadStoredFile(const std::filesystem::path& file) {
    StoredRead result;
    auto unreadable = [&](std::string why) {
        result.outcome = StoredRead::Outcome::Unreadable;
        // Drops what was read before the error, so a partial file is never taken for the whole.
        result.bytes.clear();
        result.error = std::move(why);
        return result;
    };
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before the type check below
    // could refuse it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return result;
        return unreadable(std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return unreadable(std::strerror(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return unreadable(S_ISDIR(st.st_mode) ? "a folder is in its place" : "not a regular file");
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return unreadable(std::strerror(error));
        }
        result.bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    result.outcome = StoredRead::Outcome::Read;
    return result;
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string* error) {
    auto base = file;
    base += ".bad." + UtcStamp();
    for (int n = 0; n < 1000; ++n) {
        auto aside = base;
        if (n > 0) aside += "." + std::to_string(n);
        if (RenameNoReplace(file, aside) == 0) return aside;
        // Only a taken name is worth another try; the names run from the bare stamp to ".999".
        if (errno != EEXIST) break;
    }
    if (error) *error = std::strerror(errno);
    return std::nullopt;
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto temp = file;
    // Kept in the same folder because rename cannot cross file systems.
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        // write may accept fewer bytes than asked, so the loop goes on from where it stopped.
        written += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the real name on
    // an empty file.
    bool ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
