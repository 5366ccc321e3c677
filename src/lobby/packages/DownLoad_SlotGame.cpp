/*
 * Decides what an icon's tap does and what the icon shows when it appears. Awake binds the tap to
 * OpenOrDownloadGame, which looks at the stored files anew each time: a whole package leads to the
 * server request to enter, a missing one to StartGameDownload. That builds the file list and hands
 * it to the base class, whose batch routine ends in OnDownloadFinished, where the package recorded
 * in `downloading_` is checked once more.
 */
#include "lobby/packages/DownLoad_SlotGame.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"

namespace lobby {

using G = core::EnumGameId;

void DownLoad_SlotGame::ReadProperties(const nlohmann::json& properties) {
    MultiFileDownloader::ReadProperties(properties);
    // A missing or non-integer "game" keeps the default, Lobby, whose package name is "common".
    if (auto it = properties.find("game"); it != properties.end() && it->is_number_integer())
        game = static_cast<G>(it->get<int>());
}

void DownLoad_SlotGame::Awake() {
    MultiFileDownloader::Awake();
    // The id is asked for at the tap, not here, so a game set after Awake still counts.
    if (auto* button = node().GetComponent<ui::Button>())
        button->onClick.Add([this] { OpenOrDownloadGame(IconGameId()); });
}

std::optional<std::string> DownLoad_SlotGame::BaseLink() {
    const auto& config = core::SaveData::GetInstance().clientConfig;
    if (!config) return std::nullopt;
    for (const auto& entry : config->ListConfigLinkLoadAsset)
        if (entry.GameID == G::GSlotTayDuKy || entry.GameID == G::GSlotHoaQua) return entry.Link;
    return std::nullopt;
}

bool DownLoad_SlotGame::HasDownloadLink(core::EnumGameId /*id*/) {
    const auto link = BaseLink();
    return link && !link->empty();
}

void DownLoad_SlotGame::StartGameDownload(core::EnumGameId id) {
    const auto link = BaseLink();
    if (!link || link->empty()) {
        ShowDownloadPanel(false);
        core::Tool::SetMessage("This game is comming soon!", 1);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(StoreFolder(), ec);
    const std::string name = PackageName(id);
    // Names are joined straight onto the link, so the link must bring its own trailing slash. With
    // "common" missing the list has four files, which fills one batch at the default limit of 4.
    std::vector<FileToFetch> files{{*link + name, name}, {*link + name + ".manifest", name + ".manifest"}};
    if (!IsGameFileDownloaded(G::Lobby))  // "common"
        files.insert(files.end(),
                     {{*link + "common", "common"}, {*link + "common.manifest", "common.manifest"}});
    // Both are set before Download: a batch whose transfers are already done waits for no frame,
    // and its end clears `isDownloading` and reads `downloading_`.
    downloading_ = id;
    isDownloading = true;
    Download(std::move(files), kFolder);
}

void DownLoad_SlotGame::OpenOrDownloadGame(core::EnumGameId id) {
    if (isDownloading) {
        ShowDownloadPanel(true);
        core::Tool::SetMessage("Downloading...", 1);
        return;
    }
    if (!IsGameFileDownloaded(id)) return StartGameDownload(id);
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    net::SendToServer::VaoGame(id);
}

void DownLoad_SlotGame::OnEnable() {
    const core::EnumGameId game = IconGameId();
    if (IsGameFileDownloaded(game)) return ShowDownloadPanel(false);
    if (!HasDownloadLink(game)) {
        ShowDownloadPanel(false);
        // Only the mask comes back, without button or bar: the icon looks unavailable because
        // there is nothing to download from.
        if (MaskTaiGame) MaskTaiGame->SetActive(true);
        return;
    }
    ShowDownloadPanel(true);
    // A download cut off by the icon going away starts again from its first file.
    if (urlsToDownload) StartGameDownload(game);
}

void DownLoad_SlotGame::OnDownloadFinished(bool ok) {
    // Files that arrived whole but do not make the package they claim are not kept as if they did.
    if (ok && !IsGameFileDownloaded(downloading_)) {
        engine::log::Warn("packages: {} arrived but does not match its manifest", PackageName(downloading_));
        DeleteStoredPackage(downloading_);
        ok = false;
    }
    MultiFileDownloader::OnDownloadFinished(ok);
}

}  // namespace lobby
