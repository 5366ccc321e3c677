// The mini poker window over the lobby (game 18): three stakes, each with its own jackpot; a spin deals
// five cards on the reels, names the hand and pays the stake times the hand's multiplier.
//
//   143 {2:stakes, 3:multipliers}           -> OpenMiniPokerResponse (the window shows; the first time
//                                              the stakes, the pay table and the first stake are set)
//   BtnQuay / auto -> 144 {1:stake}         -> PlayMiniPoker: the reels spin, the result plays out on its
//                                              timetable (loss: the button back at 8 s; win: the hand at
//                                              5.5 s, the gold at 8 s, the button at 9.5 s)
//   146 / 147                               -> the history and ranking lists
//   jackpot updates, own jackpot            -> UpdateJackPot, NoHuMain (through the lobby)
//
// Closing only hides the window (Main at scale 0): a spin under way, its win and the auto spin go on, and
// a win while hidden goes to the lobby's win panel. One request at a time: a tap or the auto spin sends
// nothing while a spin request waits for its answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ports/HallPanels.h"
#include "core/ports/SlotPorts.h"
#include "core/records/SlotRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Tween.h"

namespace engine {
class AudioSource;
class Node;
}  // namespace engine
namespace ui {
class Button;
class Label;
class ScrollView;
class Sprite;
class Toggle;
}  // namespace ui
namespace core {
class SkeletonAnimation;
}

namespace slots {

class ItemHuongDanMiniPoker;
class SlotMachineMiniPoker;

class MiniPokerController : public engine::Component, public core::MiniPokerControllerPort {
  public:
    static constexpr size_t kStakes = 3;
    static constexpr int kCards = 5;
    static constexpr double kWinShowAfter = 5.5;
    static constexpr double kWinCreditAfter = 2.5;
    static constexpr double kWinEndAfter = 1.5;
    static constexpr double kLossEndAfter = 8;
    static constexpr double kJackpotPopupAfter = 9;
    static constexpr double kJackpotTweenSeconds = 1;
    static constexpr float kNoticeSeconds = 2;
    static constexpr float kPrizeFlySeconds = 3;
    static constexpr float kHistoryTop = 140;
    static constexpr float kHistoryPitch = 80;
    static constexpr std::array<const char*, kStakes> kJackpotEmblems{"hu-vang", "hu-xanh", "hu-do"};

    engine::Node* Main = nullptr;
    engine::Node* PanelXepHang = nullptr;
    engine::Node* PanelLichSu = nullptr;
    engine::Node* PanelTroGiup = nullptr;
    engine::Node* ListLichSu = nullptr;
    engine::Node* ListXepHang = nullptr;
    engine::Node* LblKcoLichSu = nullptr;
    engine::Node* LblKcoXepHang = nullptr;
    ui::ScrollView* ScrollViewLichSu = nullptr;
    ui::ScrollView* ScrollViewXepHang = nullptr;
    std::vector<int64_t> _dsmuccuoc;
    std::vector<float> _dsTiLeThuong;
    int32_t _indexmuccuoc = 0;
    int64_t _sogoldcuoc = 0;
    std::vector<ui::Toggle*> TogCuoc;
    std::vector<ui::Label*> DsLblTienCuoc;
    ui::Label* Lblidvan = nullptr;
    engine::Node* BtnQuay = nullptr;
    ui::Toggle* ToggleQuaytudong = nullptr;
    SlotMachineMiniPoker* SlotMachine = nullptr;
    ui::Label* TxtGiaiThuong = nullptr;
    ui::Label* TxtHandType = nullptr;
    bool _dangkythoatvan = false;
    engine::Node* BtnThoatNgay = nullptr;
    engine::Node* BtnDkThoat = nullptr;
    engine::Node* DenNhapNhay = nullptr;
    ui::Label* LblTenHu = nullptr;
    ui::Label* LblGoldHu = nullptr;
    ui::Sprite* SpriteHu = nullptr;
    int64_t _tweenMoneyHu = 0;
    core::SkeletonAnimation* hieuUngTienBay = nullptr;
    std::vector<int64_t> _dsjackpot;
    engine::AudioSource* NhacQuay = nullptr;
    bool BatTatMiniPoker = false;
    engine::RoutineHandle _hieuungwin;
    bool _tudong = false;
    bool _dangquay = false;
    engine::RoutineHandle _tbnhanh;
    ui::Label* LblContentThongBao = nullptr;
    std::vector<ItemHuongDanMiniPoker*> ListItemHuongDan;
    std::vector<ui::Label*> LabelCuocHd;

    static void Register();
    // Finds the window's parts (once): the jackpot updates reach the window before it is ever shown.
    void Bind();

    // The server's answers.
    void OpenMiniPokerResponse(const core::Response& response) override;
    void PlayMiniPoker(const core::Response& response) override;
    void HistoryMiniPokerResponse(const core::Response& response) override;
    void RankMiniPokerResponse(const core::Response& response) override;
    void UpdateJackPot(const std::vector<core::ClassCapNhatJackPotTheoMucCuoc>& list) override;
    void NoHuMain(const core::SuKienTrungJackpot& win) override;
    bool Shown() const override { return BatTatMiniPoker; }

    // The controls.
    void ClickMuc1() { ClickMuc(0); }
    void ClickMuc2() { ClickMuc(1); }
    void ClickMuc3() { ClickMuc(2); }
    void ClickQuay();
    void ClickAuto();
    void ClickLichSu();
    void ClickXepHang();
    void ClickTroGiup();
    void ClickBackMain();
    void ClickXemDsNoHu();
    void Close();
    void ClickHuyDkThoat();

    void SetBet(int index);
    void SetJackpot(int index);
    void SetMessage(const std::string& text, float seconds);
    void SetHuongDan();
    void SetLabelCuocHd();
    // The localized name of a hand.
    static std::string HandName(int32_t hand);
    // A spin request was sent and its answer has not come.
    bool WaitingForAnswer() const { return waiting_; }
    bool SpinEnabled() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BindControls();
    void ClickMuc(int index);
    void ShowPanels(bool main, engine::Node* shown);
    void SetAutoToggle(bool on);
    void EnableSpin(bool on);
    void TweenJackpotTo(int64_t amount);
    void ShowJackpotAmount();
    void HideWindow();
    void FlyPrizeLabel();
    void AfterResult();
    void Refused(int16_t returnCode);
    engine::Routine ShowWin(int64_t gold, int32_t hand);
    engine::Routine WaitNextSpin();
    engine::Routine JackpotWinLater(core::SuKienTrungJackpot win);

    bool bound_ = false;
    bool waiting_ = false;
    // Code that sets a toggle holds its tap handler back.
    bool settingToggle_ = false;
    engine::Tween jackpotTween_;
};

}  // namespace slots
