// The lucky wheel over the lobby: the player spends the free turns the server grants; the server picks
// the prize, the wheel turns ten times round and stops on its cell, the cell lights, the prize rises and
// the gold label counts up to the gold the server's update has set. The wheel never adds gold itself.
//
//   65 {1:10, 4:turns}  -> ReponseOpenLuckyWheel   (the game screen makes the panel from "VQMM_Game")
//   tap / lever / auto  -> SendSpin -> 70          (one request at a time: a second waits for nothing)
//   70 {1:0, 2:cell, 3:id} -> the turn, PrizeRoutine, FinishSpin (the next 70 in auto mode)
//   destroyed           -> 157 {1:10}
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Tween.h"
#include "table/effects/EffectRandom.h"

namespace engine {
class Node;
}
namespace net {
class PictureHandle;
}
namespace ui {
class Input;
class Label;
class PointerTarget;
class Sprite;
class Texture;
class Toggle;
}  // namespace ui
namespace core {
class SkeletonAnimation;
}
namespace table {
class HieuUngVongQuay;
}

namespace slots {

class ThanhKeoVQMM;

class LuckyWheelController : public engine::Component, public core::LuckyWheelControllerPort {
  public:
    static constexpr int kCells = 12;
    // Where each cell stops, in degrees about the wheel's axis.
    static constexpr std::array<float, kCells> kGoc{120, 150, 180, -150, -120, -90, -60, -30, 0, 30, 60, 90};
    static constexpr float kSpinSeconds = 6;
    static constexpr float kFullTurns = 3600;
    static constexpr float kPrizeShowSeconds = 3.5f;
    static constexpr float kFloatSeconds = 1.5f;
    static constexpr engine::Vec3 kFloatFrom{-160, -295, 0};
    static constexpr engine::Vec3 kFloatTo{-160, -120, 0};
    static constexpr int kNameLength = 13;

    ui::Label* lblten = nullptr;
    ui::Label* lblSoGold = nullptr;
    ui::Label* lblUID = nullptr;
    ui::Texture* Avatar = nullptr;
    ui::Label* lblsoluotcon = nullptr;
    std::vector<ui::Label*> lblGiaiThuong;
    std::vector<ui::Label*> lblSoLuotMuaNhanhSo;
    std::vector<engine::Node*> SprNhapNhay;
    table::HieuUngVongQuay* spinWheel = nullptr;
    ui::Label* lblNut = nullptr;
    ui::Sprite* sprQuay = nullptr;
    ui::Label* lblIDVan = nullptr;
    engine::Node* SprGiaThuong = nullptr;
    engine::Node* btnMua = nullptr;
    ui::Toggle* togTuDong = nullptr;
    ui::Label* txtGiaiThuong = nullptr;
    std::array<float, kCells> goc{};
    engine::Node* btnThoatNgay = nullptr;
    engine::Node* btnDKThoat = nullptr;
    core::SkeletonAnimation* hieuUngTienBay = nullptr;
    engine::Node* xacThucPanel = nullptr;
    ui::Label* lblPhepToan = nullptr;
    engine::Node* lblThongBaoXacThuc = nullptr;
    ui::Input* inPutXacThuc = nullptr;
    ThanhKeoVQMM* thanhKeo = nullptr;
    int32_t SLNhapSai = 0;
    int32_t a = 0;
    int32_t b = 0;
    // Nothing in this client offers an advert: both stay false.
    bool ChoXemQuangCaoX2 = false;
    bool QuayVaoOQC = false;
    engine::RoutineHandle SoudFadeOut, SoudFadeIn, hieuungquay;
    int64_t tweenMoney = 0;
    bool dangquay = false;
    bool dangbatTuDong = false;
    bool chotat = true;
    bool dangkythoatvan = false;
    int32_t soluotchon = 0;
    // The stop short of the prize cell (0 to 9 degrees) and the check's addends; tests seed it.
    table::EffectRandom random;

    static void Register();

    // The server's answers.
    void ReponseOpenLuckyWheel(const core::Response& response) override;
    void ResponseSpinLuckyWheel(const core::Response& response) override;
    void MuaLuotQuayVQMM(const core::Response& response) override;

    // The controls.
    void ClickQuay();
    void ClickTuDong();
    void ClickMoTuDong();
    void ClickTatTuDong();
    void ClickTat();
    void ClickHuyDKThoat();
    void ClickMua1Luot();
    void ClickMuaSoLuot1();
    void ClickMuaSoLuot2();
    void ClickMuaSoLuot3();
    void TraLoiXacNhan();
    void CloseXacNhan();
    void ClickNap();
    void ClickAva();
    void ClickThietLap();
    void ClickTroGiup() {}
    void CheckAutoSauXemQC();
    void CapNhatLaiSoLuot();
    void CapNhatLaiSoGold();

    // A spin asked for by a control or the lever: sent only while the wheel is idle and no earlier
    // request waits for its answer. True when sent.
    bool SendSpin();
    // The wheel stands still and takes requests again; auto mode and a leave request are cancelled.
    void ResetWheel();
    // The end of a spin: back to idle, then a requested leave, then the next spin of auto mode.
    void FinishSpin();
    // A spin was asked for and its answer has not come.
    bool WaitingForAnswer() const { return choTraLoi_; }
    // The check panel's question, with two new addends.
    void NewQuestion();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void FindParts();
    void BindControls();
    void ShowPrizeLabels();
    void HideHighlights();
    void ShowSpinButton(bool turnsLeft);
    void SetBuyTouch(bool on);
    void LoadAvatar(const std::string& link);
    void CountGoldTo(int64_t gold);
    void Buy(int32_t count);
    void StopMusicFades();
    void BackToIdle();
    int64_t Prize(int cell) const;
    engine::Routine PrizeRoutine(int cell);
    engine::Routine FloatPrizeText();

    bool choTraLoi_ = false;
    engine::Tween goldTween_;
    std::unique_ptr<net::PictureHandle> avatarLoading_;
};

}  // namespace slots
