// What the requests and the table's chat and seat popups call of the game screen (MainGameController): the
// panel of props thrown at players, and the table background's chat panel.
#pragma once

namespace engine {
class Node;
}

namespace core {

class GameScreenPort {
  public:
    virtual ~GameScreenPort() = default;
    virtual void ActivePanelNemDaoCu(bool active) = 0;
    // The props panel's node, which carries the seat popup; null when the screen has none.
    virtual engine::Node* PanelNemDaoCu() const { return nullptr; }
    // Closes the table background's chat panel (a quick phrase or an emoticon was picked).
    virtual void DongChat() {}

    // The game screen installs itself while it exists; null otherwise.
    static GameScreenPort* Current() { return current; }
    static void Install(GameScreenPort* screen) { current = screen; }

  private:
    inline static GameScreenPort* current = nullptr;
};

}  // namespace core
