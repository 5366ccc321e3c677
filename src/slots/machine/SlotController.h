// The control bar of a slot screen, shared by the five themes: the player, the total bet and its buttons,
// spin, stop and auto, the free and gifted spins, the win of the last spin, the three jackpots with the
// tiers the bet takes part in and the banners of other players' wins, the bonus and piggy bars, the
// monkey-king characters of its free spins, and the buttons to the other screens and back to the lobby.
//
// Its parts are children of its node found by name anywhere below it (the field names below); a theme
// may lack any of them, and every use checks first. The three-element lists are found as "<name>1" to
// "<name>3" (minor, major, grand); a win banner "goTrung<n>" holds its name and amount labels and, as its
// third child, its skeletal animation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ports/SlotPorts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"
#include "slots/machine/SlotControllerOps.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Button;
class Label;
class ProgressBar;
class Sprite;
class Texture;
class Toggle;
}  // namespace ui

namespace slots {

class JackpotChoiceOps;
class SlotMachine;

class SlotController : public engine::Component, public SlotControllerOps, public core::SlotControllerPort {
  public:
    inline static SlotController* Instance = nullptr;

    std::unique_ptr<engine::Component> Clone() const override;

    // Player
    ui::Label *lblUserName = nullptr, *lblUID = nullptr, *moneyLabel = nullptr;
    ui::Texture* txtAva = nullptr;
    // Bet
    ui::Label* totalBetLabel = nullptr;
    ui::Button *btnTangTongCuoc = nullptr, *btnGiamTongCuoc = nullptr;
    ui::Toggle *togMinor = nullptr, *togMajor = nullptr, *togGrand = nullptr;
    std::array<ui::Label*, 3> lblTenHuTrung{};
    // The two jackpot-choice panels, nodes whose component implements JackpotChoiceOps.
    engine::Node *panelHuongDanJackPot = nullptr, *PanelChonMucCuocJackPot = nullptr;
    // Spin
    ui::Button *btnSpin = nullptr, *btnStop = nullptr, *freeSpinsObject = nullptr;
    ui::Label* freeSpinsLabel = nullptr;  // the counter's number, under freeSpinsObject
    ui::Toggle *togAuto = nullptr, *togChoiThu = nullptr;
    ui::Label* lblSoLuotFreeSpinTop = nullptr;
    engine::Node *goFreeSpinTop = nullptr, *goJackPot = nullptr;
    // Win
    ui::Label* winLabel = nullptr;
    core::SkeletonAnimation* AniTienWin = nullptr;
    ui::Button* btnX2 = nullptr;
    engine::Node *gonotiGambling = nullptr, *Panel_HieuUngWin = nullptr;
    core::SkeletonAnimation* aniHieuUng = nullptr;
    ui::Label* lblTienMegaBigwin = nullptr;  // the big/mega count, on the effect panel
    // The coin effect of the gold label, shown by the gamble, bonus and jackpot panels as they pay.
    core::SkeletonAnimation* hieuUngNhayTien = nullptr;
    // Jackpots
    std::array<ui::Label*, 3> listlblTienJack{};
    std::array<engine::Node*, 3> goTrung{};
    std::array<ui::Label*, 3> lblTenTrung{}, lblTienTrung{};
    ui::Button* btnHuongDanJackPot = nullptr;
    // Gifted spins
    ui::Label *lblSoLuotQuayDuocTang = nullptr, *lblSoLuotQuayDuocTang2 = nullptr;
    ui::Sprite* nenLuotQuayTang = nullptr;
    // Round and mail
    ui::Label *lblIDVan = nullptr, *lblSoEmail = nullptr;
    engine::Node* thumoi = nullptr;
    // Piggy bank and bonus bar
    ui::ProgressBar *progressPiggy = nullptr, *progressBonus = nullptr;
    ui::Label *lblProPiggy = nullptr, *lblProBonus = nullptr;
    engine::Node* goDapLon = nullptr;
    // Monkey-king free spins
    ui::Label *lblTienBachMa = nullptr, *lblTienTruBatGioi = nullptr, *lblTienSaTang = nullptr;
    core::SkeletonAnimation *aniVienThangBachMa = nullptr, *aniVienThangTruBatGioi = nullptr,
                            *aniVienThangSaTang = nullptr, *aniKhungFreeSpin = nullptr;
    // Panels
    engine::Node* panelPayTable = nullptr;

    int64_t totalBet = 25;
    bool isAuto = false;
    bool isSpinning_ = true;  // until the screen starts, so nothing spins before the reels are laid out
    int32_t valProgressBonus = 0;
    int64_t _moneyTween = 0;
    int64_t tweenWinMoney = 0;
    int64_t tweenMoneyminor = 0, tweenMoneymajor = 0, moneygrand = 0;

    // SlotControllerOps
    bool isSpinning() const override { return isSpinning_; }
    void SetSpinning(bool spinning) override { isSpinning_ = spinning; }
    bool AutoOn() const override;
    void setBatTatAuto(bool on) override;
    void SetOnButtonSpin(bool ready) override;
    void EnableBtnStop(bool on) override;
    void ShowBtnStop(bool show) override;
    void ShowBtnSpin(bool show) override;
    void SetBtnSpinTappable(bool on) override;
    void DoSpin() override;
    void SetProgressPiggy(float percent) override;
    void SetFreeSpins(int count) override;
    void DisplayFreeSpins(bool show) override;
    void SetBet() override;
    void SetChoiThuToggle(bool on) override;
    void ClickChoiThu() override;
    void SetMoney(int64_t amount) override;
    void SetWinText(const std::string& text) override;
    void SetWin(int64_t amount, bool withEffect) override;
    void SetProgressBonus(int count) override;
    void SetTienBonusFreeSpinTruocKhiQuay() override;
    void SetSoLuotQuayDuocTang(int count) override;
    bool HasBtnX2() const override { return btnX2 != nullptr; }
    void ShowBtnX2(bool show) override;
    void ShowGamblingNotice(bool show) override;
    void HideWinEffectPanel() override;
    // core::SlotMenuPort
    void CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list) override;
    void TrungJackpot(const core::SuKienTrungJackpot& win) override;

    void SetIDVan(int64_t id) override;
    void SetInfo();
    void EnableChoiThu(bool on);
    void DisplayFxTitle(bool) {}
    void SetChoiThu(bool) {}
    void ClickCuocLonNhat() {}
    void SetBtnX2() override;
    void EnableBtnX2() override;
    void CheckTangGiamTheoAuto() override;
    void SetProgressBonusTangDan() override;
    void ResetAll();
    int64_t GetBet() const { return totalBet; }
    int64_t TotalBet() const override { return totalBet; }
    void SetBetWithJackPot(int64_t bet);
    void CheckHu(int64_t bet);
    void ResetTog();
    void SetTienHu(int64_t minor, int64_t major, int64_t grand);
    void ResetBonusFreeSpin() override;
    void ActiveFreeSpinBonus() override;
    void SetTienBonusFreeSpinSauKhiQuay();
    void SetWinFreeSpinBonus(core::SlotSymbol symbol) override;
    bool FreeSpinBannerShown() const override;
    void ShowWinEffect(const std::string& animation) override;
    ui::Label* BigWinLabel() const override { return lblTienMegaBigwin; }
    engine::Node* FreeSpinCountTarget() const override;
    engine::Node* BonusProgressTarget() const override;
    void SettleStake(bool giveBack) override;
    void XemPiggy(const linklib::OperationResponse& answer) override;
    void HienThiThuMoi(int count) override;
    // Shows or hides the gold label's coin effect, restarting it when shown.
    void ShowHieuUngNhayTien(bool show);
    // Whether a spin now costs nothing: gifted-spin mode with gifted spins held, or free spins left.
    bool SpinIsFree() const;
    bool GiftedSpinMode() const;

    // Buttons
    void ToggleAuto();
    void ClickStop();
    void ClickX2Gambling();
    void ClickNap();
    void ClickEmail();
    void ClickAva();
    void ClickSetting();
    void ClickHuongDanJackPot();
    void ClickPayTable();
    void ClickPiggy();
    void ClickXemDsNoHu();
    void ClickBack();
    // Back to the lobby from a slot game: the music, the leave request, the game and the scene.
    static void LeaveToLobby();
    // The bet buttons step through the levels of the slot store.
    void ClickTangCuoc();
    void ClickGiamCuoc();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void FindParts();
    static JackpotChoiceOps* ChoiceOn(engine::Node* panel);
    void BindButtons();
    bool CheckMoneyForSpin() const;
    SlotMachine* Machine() const;
    // The last win may be taken into the gamble: the server offered it and no free or gifted spins run.
    bool GambleOffered() const;
    void SetTappable(ui::Button* button, bool on);
    void ShowProgressBonus();
    void TweenMoney(int64_t target);
    void TweenWin(int64_t amount, bool withEffect);
    void SetJackpotLabelColor(ui::Label* label, bool highlighted);
    void ShowTotalBetShort(int64_t bet);
    void StepBet(int direction);
    engine::Routine ShowJackpotWinOfOther(int tier, std::string name, int64_t amount);
    engine::Routine PlayFreeSpinBonusWin(core::SlotSymbol symbol);

    engine::Tween moneyTween_, winTween_;
    std::array<engine::Tween, 3> jackpotTweens_;
    std::array<engine::RoutineHandle, 3> bannerRoutines_;
    engine::RoutineHandle freeSpinBonusRoutine_;
    bool bound_ = false;
    bool settingToggle_ = false;
    int64_t stakeTaken_ = 0;  // by DoSpin, for the spin under way
    engine::Ref<engine::Node> piggyPanel_;
};

}  // namespace slots
