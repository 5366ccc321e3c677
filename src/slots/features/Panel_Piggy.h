// The piggy bank, shown from the server's piggy answer: not yet breakable, breakable (the gold and bonus
// to receive and the gifted spins), or broken (the gold received and the gifted spins added). Made by the
// slot controller when the first answer comes (template "Panel_Piggy"); hiding it destroys it.
//
// Parts found by name below it: goChuaDuDKDap, goDuDK, goDaDap, lblSoXuDapDuoc, lblSoXuNhanDuocKhiDap,
// lblPhanTram, lblSoTienDap, lblSoluotquaytang, lblSoLuotQuayTangDaDap, aniDap, aniLon, and the buttons
// btnClose and btnDapNgay.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "slots/machine/SlotFeaturePanels.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Label;
}

namespace slots {

enum class TrangThaiPiggy : uint8_t { KhongDuDieuKien = 0, DaDuDieuKienDap = 1, DaDap = 2 };

// The bonus percentage as the panel writes it: up to two decimals, none when whole ("12.5", "0.3", "7").
std::string PiggyPercentText(float percent);

class Panel_Piggy : public engine::Component, public PiggyPanelOps {
  public:
    std::unique_ptr<engine::Component> Clone() const override;

    engine::Node *goChuaDuDKDap = nullptr, *goDuDK = nullptr, *goDaDap = nullptr;
    ui::Label *lblSoXuDapDuoc = nullptr, *lblSoXuNhanDuocKhiDap = nullptr, *lblPhanTram = nullptr,
              *lblSoTienDap = nullptr, *lblSoluotquaytang = nullptr, *lblSoLuotQuayTangDaDap = nullptr;
    engine::Node* aniDap = nullptr;
    core::SkeletonAnimation* aniLon = nullptr;
    int32_t soluotquaytangdap = 0;
    TrangThaiPiggy trangthai = TrangThaiPiggy::KhongDuDieuKien;

    void SetContent(const RoundAnswer& answer) override;
    void ClickClose();
    void ClickDapNgay();

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void Bind();
    void ShowSpins(ui::Label* label, int32_t spins);
    bool bound_ = false;
};

}  // namespace slots
