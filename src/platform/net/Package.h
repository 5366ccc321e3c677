// Game packages: an archive of data files (a scene description, its pictures and sounds) and the
// manifest that lists each file with its size and SHA-256, so that a stored package is known whole
// before anything loads from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

struct PackageFile {
    std::string path;  // relative, '/'-separated
    std::string bytes;
};

struct ManifestEntry {
    std::string path;
    int64_t size = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
};

// A path a package may hold: relative, '/'-separated, no empty, "." or ".." part, no backslash or control
// character.
bool IsSafePackagePath(std::string_view path);

std::string Sha256Hex(std::string_view bytes);

// The archive of `files`, in their order. Throws std::invalid_argument on an unsafe or repeated path.
std::string WritePackage(const std::vector<PackageFile>& files);
// The files of an archive; nullopt (with the reason in `error`) when it is cut short, malformed or
// names an unsafe or repeated path.
std::optional<std::vector<PackageFile>> ReadPackage(std::string_view archive, std::string* error = nullptr);

// The manifest text of `files`.
std::string WriteManifest(const std::vector<PackageFile>& files);
// The entries of a manifest text; nullopt when it is not one or names a file outside the package.
std::optional<std::vector<ManifestEntry>> ReadManifest(std::string_view text, std::string* error = nullptr);

// True when the archive holds exactly the manifest's files, each of its size and digest.
bool VerifyPackage(std::string_view archive, std::string_view manifest, std::string* error = nullptr);

}  // namespace net
