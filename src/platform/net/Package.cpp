/*
 * Packs named files into one byte string, unpacks it again, and checks it against a JSON manifest.
 * An archive is the magic, a 4-byte count, then for each file a 2-byte path length, the path, an
 * 8-byte size and the bytes, all integers little-endian. Readers report failure through an empty
 * optional or false plus an optional text, while WritePackage and Sha256Hex throw. VerifyPackage
 * parses both inputs with the two readers and then matches the files by path.
 */
#include "platform/net/Package.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace net {
namespace {

constexpr std::string_view kMagic = "HALLPKG1";
// Far beyond any real package, and small enough that a hostile count cannot make the reader reserve much.
constexpr uint32_t kMaxFiles = 100000;

void Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

// Lowest byte first: 0x0102 in 2 bytes becomes 02 01. Bits above the given width are dropped, so
// the caller must pick a width that holds the value.
void PutLE(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Reads little-endian integers and byte runs off the front of an archive, never past its end.
class Reader {
  public:
    explicit Reader(std::string_view data) : data_(data) {}
    bool Take(size_t n, std::string_view& out) {
        // Comparing with what is left avoids pos_ + n, which could wrap for a huge n. pos_ never
        // passes the end, so the subtraction cannot wrap either.
        if (data_.size() - pos_ < n) return false;
        out = data_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    bool TakeLE(int bytes, uint64_t& value) {
        std::string_view raw;
        if (!Take(static_cast<size_t>(bytes), raw)) return false;
        value = 0;
        // Goes from the last byte to the first, so 02 01 gives 0x01 and then 0x0102.
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | static_cast<uint8_t>(raw[static_cast<size_t>(i)]);
        return true;
    }
    bool AtEnd() const { return pos_ == data_.size(); }

  private:
    // Borrowed, as are the views Take() hands out: they are valid only while the archive's bytes
    // are.
    std::string_view data_;
    size_t pos_ = 0;
};

struct ManifestRecord {
    std::string path;
    int64_t size = 0;
    std::string sha256;
};
// Found by argument-dependent lookup, so it must stay in the namespace of ManifestRecord. A
// missing key or a wrong type throws, which ReadManifest turns into an error text.
void from_json(const nlohmann::json& j, ManifestRecord& r) {
    j.at("path").get_to(r.path);
    j.at("size").get_to(r.size);
    j.at("sha256").get_to(r.sha256);
}
void to_json(nlohmann::json& j, const ManifestRecord& r) {
    j = nlohmann::json{{"path", r.path}, {"size", r.size}, {"sha256", r.sha256}};
}

// Upper case is refused because VerifyPackage compares digests as text and Sha256Hex writes lower
// case.
bool IsDigest(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

bool IsSafePackagePath(std::string_view path) {
    if (path.empty() || path.size() > 1024) return false;
    for (char c : path)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    // "C:" at the front is a drive on some systems.
    if (path.size() >= 2 && path[1] == ':') return false;
    size_t start = 0;
    // The <= lets a trailing slash show up as an empty part: for "a/" the second round starts at
    // 2, the size, and is refused. A leading slash gives an empty first part, so absolute paths
    // fail the same way.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // Owned by a smart pointer so that the throw below does not leak the context.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1)
        throw std::runtime_error("SHA-256 is not available");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xf]);
    }
    return out;
}

std::string WritePackage(const std::vector<PackageFile>& files) {
    std::string out(kMagic);
    PutLE(out, files.size(), 4);
    std::set<std::string> seen;
    for (const auto& f : files) {
        // The path check also caps the length at 1024 bytes, so it fits the two-byte field written
        // next.
        if (!IsSafePackagePath(f.path) || !seen.insert(f.path).second)
            throw std::invalid_argument("package: unsafe or repeated path \"" + f.path + "\"");
        PutLE(out, f.path.size(), 2);
        out += f.path;
        PutLE(out, f.bytes.size(), 8);
        out += f.bytes;
    }
    return out;
}

std::optional<std::vector<PackageFile>> ReadPackage(std::string_view archive, std::string* error) {
    Reader in(archive);
    std::string_view magic;
    if (!in.Take(kMagic.size(), magic) || magic != kMagic) {
        Fail(error, "not a package");
        return std::nullopt;
    }
    uint64_t count = 0;
    if (!in.TakeLE(4, count) || count > kMaxFiles) {
        Fail(error, "bad file count");
        return std::nullopt;
    }
    std::vector<PackageFile> files;
    // Views into the archive, not into the strings in files, which may move when that vector
    // grows.
    std::set<std::string_view> seen;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t pathLength = 0, size = 0;
        std::string_view path, bytes;
        // The size is compared while still 64 bits wide, so narrowing it to size_t cannot turn a
        // huge value into a small one.
        if (!in.TakeLE(2, pathLength) || !in.Take(pathLength, path) || !in.TakeLE(8, size) ||
            size > archive.size() || !in.Take(static_cast<size_t>(size), bytes)) {
            Fail(error, "cut short at file " + std::to_string(i));
            return std::nullopt;
        }
        if (!IsSafePackagePath(path) || !seen.insert(path).second) {
            Fail(error, "unsafe or repeated path \"" + std::string(path) + "\"");
            return std::nullopt;
        }
        files.push_back({std::string(path), std::string(bytes)});
    }
    // Only an archive used up to its last byte is accepted, so nothing can ride along unlisted.
    if (!in.AtEnd()) {
        Fail(error, "bytes after the last file");
        return std::nullopt;
    }
    return files;
}

// Paths are not checked here, but ReadManifest will refuse unsuitable ones. They must be valid
// UTF-8, since dump() throws on other text.
std::string WriteManifest(const std::vector<PackageFile>& files) {
    std::vector<ManifestRecord> records;
    for (const auto& f : files)
        records.push_back({f.path, static_cast<int64_t>(f.bytes.size()), Sha256Hex(f.bytes)});
    return nlohmann::json{{"files", records}}.dump(1);
}

std::optional<std::vector<ManifestEntry>> ReadManifest(std::string_view text, std::string* error) {
    std::vector<ManifestRecord> records;
    try {
        const auto j = nlohmann::json::parse(text);
        j.at("files").get_to(records);
    } catch (const std::exception& e) {
        Fail(error, std::string("not a manifest: ") + e.what());
        return std::nullopt;
    }
    std::vector<ManifestEntry> entries;
    std::set<std::string> seen;
    for (auto& r : records) {
        // The set takes its own copy of the path, so moving r.path into the entry below does not
        // disturb it.
        if (!IsSafePackagePath(r.path) || !seen.insert(r.path).second) {
            Fail(error, "the manifest names a file outside the package: \"" + r.path + "\"");
            return std::nullopt;
        }
        if (r.size < 0 || !IsDigest(r.sha256)) {
            Fail(error, "bad size or digest for \"" + r.path + "\"");
            return std::nullopt;
        }
        entries.push_back({std::move(r.path), r.size, std::move(r.sha256)});
    }
    return entries;
}

bool VerifyPackage(std::string_view archive, std::string_view manifest, std::string* error) {
    const auto entries = ReadManifest(manifest, error);
    if (!entries) return false;
    const auto files = ReadPackage(archive, error);
    if (!files) return false;
    // Both readers refuse repeated paths, so with equal counts, finding every entry in the loop
    // below also proves that the archive has no extra file.
    if (files->size() != entries->size()) {
        Fail(error, "the package holds " + std::to_string(files->size()) + " files, the manifest lists " +
                        std::to_string(entries->size()));
        return false;
    }
    for (const auto& e : *entries) {
        const PackageFile* found = nullptr;
        for (const auto& f : *files)
            if (f.path == e.path) found = &f;
        // The order matters: the null test guards the rest, and the digest is computed only once
        // the size agrees.
        if (!found || static_cast<int64_t>(found->bytes.size()) != e.size ||
            Sha256Hex(found->bytes) != e.sha256) {
            Fail(error, "\"" + e.path + "\" is missing or differs from the manifest");
            return false;
        }
    }
    return true;
}

}  // namespace net
