// Builds a game package from a folder: "<name>" (every file of the folder, by its path inside it) and
// "<name>.manifest" (each file's size and SHA-256), the two files the client downloads and checks.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/net/FileBytes.h"
#include "platform/net/Package.h"

namespace fs = std::filesystem;

// Loads the folder's regular files into memory, sorts them by path, and derives both outputs from
// that one list, so the package and manifest describe the same bytes. It then reads both back from
// disk and verifies them before reporting success. A refused name exits with 2, the failures
// reported after it with 1.
int main(int argc, char** argv) {
    CLI::App app{"Builds a game package and its manifest from a folder"};
    std::string folder, out, name;
    app.add_option("folder", folder, "the folder whose files go into the package")->required();
    app.add_option("out", out, "the folder that receives <name> and <name>.manifest")->required();
    app.add_option("name", name, "the package's name, as \"gametayduky\"")->required();
    CLI11_PARSE(app, argc, argv);
    // The name becomes a single file name directly under out, so "a/b" is refused.
    if (!net::IsSafePackagePath(name) || name.find('/') != std::string::npos) {
        std::cerr << "packtool: \"" << name << "\" is not a plain package name\n";
        return 2;
    }
    std::vector<net::PackageFile> files;
    std::error_code ec;
    // With ec, a listing error ends the loop instead of throwing, just as a normal finish does;
    // the check after the loop tells them apart.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        // Forward slashes on every platform: with folder "data", "data/ui/a.png" is stored as
        // "ui/a.png".
        const std::string path = fs::relative(it->path(), folder).generic_string();
        auto bytes = net::ReadFileBytes(it->path());
        if (!bytes) {
            std::cerr << "packtool: cannot read " << it->path() << "\n";
            return 1;
        }
        files.push_back({path, std::move(*bytes)});
    }
    if (ec) {
        std::cerr << "packtool: cannot list " << folder << ": " << ec.message() << "\n";
        return 1;
    }
    // The same folder always makes the same package.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    try {
        fs::create_directories(out);
        // Each stream is a temporary, closed at the end of its statement, so the data is flushed
        // before the read below.
        std::ofstream(fs::path(out) / name, std::ios::binary) << net::WritePackage(files);
        std::ofstream(fs::path(out) / (name + ".manifest"), std::ios::binary) << net::WriteManifest(files);
    } catch (const std::exception& e) {
        std::cerr << "packtool: " << e.what() << "\n";
        return 1;
    }
    // Streams don't throw on a failed write by default; reading back catches a short or missing
    // file.
    const auto archive = net::ReadFileBytes(fs::path(out) / name);
    const auto manifest = net::ReadFileBytes(fs::path(out) / (name + ".manifest"));
    std::string why;
    if (!archive || !manifest || !net::VerifyPackage(*archive, *manifest, &why)) {
        std::cerr << "packtool: the written package does not check: " << why << "\n";
        return 1;
    }
    std::cout << name << ": " << files.size() << " files\n";
    return 0;
}
