// Downloads a list of files in batches of a few at a time into a folder of the data folder, showing the
// first unfinished file's progress on a bar and a percentage.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/net/Http.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

namespace lobby {

class MultiFileDownloader : public engine::Component {
  public:
    // One file to fetch and the name it is stored under.
    struct FileToFetch {
        std::string url;
        std::string name;
    };
    // The folder of the data folder that holds every game's packages.
    static constexpr const char* kFolder = "ANDROID";

    int maxConcurrentDownloads = 4;
    bool isDownloading = false;
    ui::ProgressBar* progressChangescene = nullptr;
    ui::Label* lblphantram = nullptr;
    engine::Node* MaskTaiGame = nullptr;
    engine::Node* btnTai = nullptr;
    // Empty until the first download starts on this component.
    std::optional<std::deque<FileToFetch>> urlsToDownload;

    ~MultiFileDownloader() override;

    void ShowDownloadPanel(bool show);
    // The package name of a game's files ("gametayduky"); "common" for any id that is not a slot game.
    static std::string PackageName(core::EnumGameId id);
    static std::filesystem::path StoreFolder();
    // The package and its manifest are both stored whole and the package matches its manifest.
    static bool IsGameFileDownloaded(core::EnumGameId id);
    // Mounts the stored package `name` into the resources when it matches its manifest; false otherwise.
    static bool MountStored(const std::string& name);
    // Forgets a stored package and its manifest, so that the next tap downloads them again.
    static void DeleteStoredPackage(const std::string& name);
    static void DeleteStoredPackage(core::EnumGameId id) { DeleteStoredPackage(PackageName(id)); }
    // Replaces the queue by `files` in their order and starts the batches.
    void Download(std::vector<FileToFetch> files, const std::string& folder);

  protected:
    void Awake() override;
    void OnDisable() override;
    // After the last batch: `ok` when every file of every batch was stored.
    virtual void OnDownloadFinished(bool ok);

  private:
    struct Transfer;
    engine::Routine Batches(std::string folder);
    void CancelTransfers();
    engine::RoutineHandle batches_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

}  // namespace lobby
