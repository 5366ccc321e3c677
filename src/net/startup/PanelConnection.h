// The first scene's screen: fetches the localization table from the language-resource service (or keeps
// the copy an earlier start stored), loads it, and then loads the login scene with a progress bar. When
// the service fails it falls back to the built-in table; without that either it says the game is under
// maintenance and stays.
//
// The stored copy lives in <data folder>/<MD5 of "1.2">/<filedownload>. A copy that cannot be opened (it
// does not decrypt to a table with the "English" and "Myanmar" columns) is deleted, so the next start
// fetches it again instead of failing on it for ever.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/net/Http.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

namespace net::startup {

class PanelConnection : public engine::Component {
  public:
    static constexpr const char* kLoginScene = "Scene_Login";
    static constexpr const char* kMaintenance = "This game is under maintenance for some minutes!";
    // The folder of the stored copy is named by the MD5 of this text.
    static constexpr const char* kCacheFolderSeed = "1.2";

    ui::ProgressBar* progresbar = nullptr;
    ui::Label* lblphantram = nullptr;
    float loadFloatProgress = 0;
    std::string urlJson;

    ~PanelConnection() override;
    // Makes the type known to scene files.
    static void Register();

    // The folder of the stored copy under the data folder.
    static std::filesystem::path CacheFolder();
    // True for a name that can only mean a file inside that folder.
    static bool PlainFileName(const std::string& name);
    // The table inside a stored or downloaded file, or nothing with the reason in `why`.
    static std::optional<std::string> OpenTable(const std::string& sealed, std::string& why);

    void LoadDownloadedLanguage(const std::filesystem::path& path);
    void LoadBuiltInLanguage();

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    struct Request;
    engine::Routine StartLanguageDownload();
    engine::Routine LoadLoginSceneRoutine(std::string scene);
    // Starts a GET and gives what the routine waits on; a failed start is a finished failed request.
    std::shared_ptr<Request> Get(HttpRequest request);
    void ShowProgress(float value);

    std::shared_ptr<Request> current_;
};

}  // namespace net::startup
