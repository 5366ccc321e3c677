// The files a player's data lives in (settings, sealed secrets, their keys): reading them tells a missing
// file from one that cannot be read, damaged ones are moved aside without ever replacing an earlier one,
// and writes are atomic.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct StoredRead {
    enum class Outcome {
        Read,        // `bytes` holds the whole file
        Missing,     // there is no such file
        Unreadable,  // something is there but cannot be read (`error` says why): not the same as damaged
    };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    std::string error;
};

StoredRead ReadStoredFile(const std::filesystem::path& file);

// Moves a damaged file to "<file>.bad.<UTC time>" (".<n>" added when that name is taken) and gives the new
// name; nothing, with `error` set, when it could not be moved (the file is then where it was).
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               std::string* error = nullptr);

// Writes `bytes` to `file` atomically (temporary, fsync, rename). False on failure; nothing half-written.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace engine
