// What the game screen uses of the reward popups: their registration for the files, the fields that hold
// the chest and daily popups for the dispatch, and the opening of each popup.
// Both box popups ask with the same request and its answer does not name the asker: each takes a ticket
// (`core::NextMoHomTicket`) as it asks, and the dispatch hands the answer to the oldest unanswered one
// only; an answer nobody waits for is logged and dropped.
#pragma once

#include "core/ports/HallPanels.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}

namespace rewards {

class Popup_MoThuongNgay;
class Popup_MoRuongThuong;
class Panel_LevelUp;
class Popup_ThuongDangNhap;

// Registers the reward components with the component factory.
void InstallRewards();

// The chest and daily popups of the game screen (its popupMoRuong and popupMoThuongNgay). Each is made
// under `parent` when opened, kept here while it lives, and handed to the dispatch through the ports.
class RewardPopups {
  public:
    engine::Ref<engine::Node> popupMoRuong;
    engine::Ref<engine::Node> popupMoThuongNgay;

    // Makes the popup from its template, shows it and prepares it for box `id`; while one is open, that
    // one is given back as it is. Null when the template cannot be made.
    Popup_MoThuongNgay* MoThuongNgay(engine::Node& parent, int id);
    Popup_MoRuongThuong* MoRuong(engine::Node& parent, int id);

    core::Popup_MoRuongThuongPort* ChestPort() const;
    core::Popup_MoThuongNgayPort* DailyPort() const;
};

// The honour kept in SaveData.responseVinhDanh on a level-up panel made under `parent` and left shown
// until its button is pressed; the kept answer is dropped. Null when none is kept or nothing was made.
Panel_LevelUp* VinhDanh(engine::Node& parent);

// The login reward of SaveData on the popup the game screen made from "Popup_NhanThuongDN".
Popup_ThuongDangNhap* ThuongDangNhap(engine::Node& popup);

}  // namespace rewards
