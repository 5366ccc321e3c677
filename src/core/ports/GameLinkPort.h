// What the app shell needs of the game link: is it up, and the pause and resume requests.
#pragma once

namespace core {

class GameLinkPort {
  public:
    virtual ~GameLinkPort() = default;
    virtual bool IsConnected() const = 0;
    // The pause request (TamDungGame) and the resume request (QuayLaiGame).
    virtual void MPause() = 0;
    virtual void MResume() = 0;

    // The link in use; a link that is never connected until the real one installs itself.
    static GameLinkPort& Current();
    // Null puts the disconnected stand-in back. The caller keeps ownership.
    static void Install(GameLinkPort* link);
};

}  // namespace core
