// What the requests call of the game screen (MainGameController): the panel of props thrown at players.
#pragma once

namespace core {

class GameScreenPort {
  public:
    virtual ~GameScreenPort() = default;
    virtual void ActivePanelNemDaoCu(bool active) = 0;

    // The game screen installs itself while it exists; null otherwise.
    static GameScreenPort* Current() { return current; }
    static void Install(GameScreenPort* screen) { current = screen; }

  private:
    inline static GameScreenPort* current = nullptr;
};

}  // namespace core
