// What a slot game's icon does about its package: offers the download until the package is stored whole,
// downloads it (with the shared "common" package when that is missing), then enters the game on a tap.
#pragma once

#include <optional>
#include <string>

#include "core/setup/EnumGameId.h"
#include "lobby/packages/MultiFileDownloader.h"

namespace lobby {

class DownLoad_SlotGame : public MultiFileDownloader {
  public:
    // The game of the icon; set on the icon's template ("game").
    core::EnumGameId game = core::EnumGameId::Lobby;

    void ReadProperties(const nlohmann::json& properties) override;

    // The one folder every package is fetched from: the link of the first configuration entry for game 34
    // or 32, whichever game is asked for; none without such an entry.
    static std::optional<std::string> BaseLink();
    static bool HasDownloadLink(core::EnumGameId id);
    void StartGameDownload(core::EnumGameId id);
    void OpenOrDownloadGame(core::EnumGameId id);
    // The game this icon stands for.
    virtual core::EnumGameId IconGameId() const { return game; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDownloadFinished(bool ok) override;

  private:
    core::EnumGameId downloading_ = core::EnumGameId::Lobby;
};

}  // namespace lobby
