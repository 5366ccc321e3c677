// The local server's data folder: where each of its files lives, and the file-name check for outside input.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

struct DataFolder {
    std::filesystem::path root;

    std::filesystem::path Accounts() const { return root / "accounts.json"; }
    std::filesystem::path ClientConfig() const { return root / "client-config.json"; }
    std::filesystem::path Lobby() const { return root / "lobby.json"; }
    std::filesystem::path Levels() const { return root / "levels.json"; }
    std::filesystem::path SigningKey() const { return root / "signing.key"; }
    std::filesystem::path PublicKey() const { return root / "signing.pub"; }
    // Written once both ports listen: the demo and the load tool wait for it.
    std::filesystem::path Endpoints() const { return root / "server.env"; }
    std::filesystem::path LanguageTable() const { return root / "lang" / "Localization.csv"; }
    std::filesystem::path Packages() const { return root / "packages"; }
    std::filesystem::path Avatars() const { return root / "avatars"; }
    std::filesystem::path Banners() const { return root / "banners"; }
    // The panels' sample answers, one file a panel family.
    std::filesystem::path Panels() const { return root / "panels"; }
};

// A name that can only mean a file directly inside a folder: not empty, no separators, no leading dot
// (so neither ".." nor hidden files), no control bytes, at most 128 bytes.
bool IsPlainFileName(std::string_view name);

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace devserver
