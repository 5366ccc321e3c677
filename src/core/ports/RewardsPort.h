// What the game screen calls of the reward popups: the chest and daily popups handed to the dispatch,
// the level-up panel with the kept honour, and the login reward. The rewards module installs it.
#pragma once

#include "core/ports/HallPanels.h"

namespace engine {
class Node;
}

namespace core {

class RewardsPort {
  public:
    virtual ~RewardsPort() = default;
    // The open chest and daily popups; null when none is open.
    virtual Popup_MoRuongThuongPort* ChestPort() const = 0;
    virtual Popup_MoThuongNgayPort* DailyPort() const = 0;
    // Opens the daily reward or the chest popup under `parent` for box `id` (an open one goes on as it is).
    virtual void MoThuongNgay(engine::Node& parent, int id) = 0;
    virtual void MoRuong(engine::Node& parent, int id) = 0;
    // The honour kept in SaveData on a level-up panel made under `parent`; the kept answer is dropped.
    virtual void VinhDanh(engine::Node& parent) = 0;
    // The login reward of SaveData on the popup the game screen made.
    virtual void ThuongDangNhap(engine::Node& popup) = 0;

    // Null until the rewards module installs itself.
    static RewardsPort* Current() { return current; }
    static void Install(RewardsPort* rewards) { current = rewards; }

  private:
    inline static RewardsPort* current = nullptr;
};

}  // namespace core
