/*
 * Shows a piggy bank in the state the server's answer gives and keeps the shared DataJackPotSlot
 * values in step with it. SetContent does both: it hides the three state views, shows the matching
 * one and writes the shared data. Free spins are added to the shared total there, but the slot bar
 * is told of them when ClickClose runs. The panel serves one showing, since OnDisable destroys its
 * node.
 */
#include "slots/features/Panel_Piggy.h"

#include <cmath>

#include <fmt/format.h>

#include "core/app/GlobalController.h"
#include "core/format/ToolFormat.h"
#include "core/records/DataJackPotSlot.h"
#include "core/widgets/NumberFonts.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "slots/machine/SlotAnimations.h"
#include "slots/machine/SlotController.h"

namespace slots {

using Data = core::DataJackPotSlot;
using core::ToolFormat;

namespace {
constexpr const char* kLoop = "Piggy co the dap - loop";
constexpr const char* kBreak = "Dap PiggyBank";

template <class T>
T* PartOf(const engine::Node& self, std::string_view name) {
    engine::Node* n = self.FindDeep(name);
    return n ? n->GetComponent<T>() : nullptr;
}
}  // namespace

// Rounds to two decimals and drops the zeros that say nothing: 12.5 goes from "12.50" to "12.5",
// and 20 from "20.00" to "20." to "20". The decimal point stops the first loop, so the zero of 20
// itself survives. A tiny negative such as -0.001 ends as "-0" and is returned as "0".
std::string PiggyPercentText(float percent) {
    std::string text = fmt::format("{:.2f}", std::round(static_cast<double>(percent) * 100) / 100);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::unique_ptr<engine::Component> Panel_Piggy::Clone() const {
    return std::make_unique<Panel_Piggy>();
}

void Panel_Piggy::Awake() {
    Bind();
}

void Panel_Piggy::Bind() {
    // Without this guard a second call, from Awake or SetContent, would add the button handlers
    // twice.
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    goChuaDuDKDap = self.FindDeep("goChuaDuDKDap");
    goDuDK = self.FindDeep("goDuDK");
    goDaDap = self.FindDeep("goDaDap");
    lblSoXuDapDuoc = PartOf<ui::Label>(self, "lblSoXuDapDuoc");
    lblSoXuNhanDuocKhiDap = PartOf<ui::Label>(self, "lblSoXuNhanDuocKhiDap");
    lblPhanTram = PartOf<ui::Label>(self, "lblPhanTram");
    lblSoTienDap = PartOf<ui::Label>(self, "lblSoTienDap");
    lblSoluotquaytang = PartOf<ui::Label>(self, "lblSoluotquaytang");
    lblSoLuotQuayTangDaDap = PartOf<ui::Label>(self, "lblSoLuotQuayTangDaDap");
    aniDap = self.FindDeep("aniDap");
    aniLon = PartOf<core::SkeletonAnimation>(self, "aniLon");
    if (auto* close = PartOf<ui::Button>(self, "btnClose")) close->onClick.Add([this] { ClickClose(); });
    if (auto* now = PartOf<ui::Button>(self, "btnDapNgay")) now->onClick.Add([this] { ClickDapNgay(); });
}

// Shows the label for a positive count and hides it for zero or less, so a reused label can't keep
// an old number.
void Panel_Piggy::ShowSpins(ui::Label* label, int32_t spins) {
    if (!label) return;
    label->node().SetActive(spins > 0);
    if (spins > 0)
        label->SetText("+" + ToolFormat::Format_MoneyKMB(spins) + ui::Localization::Get("luotmienphi"));
}

void Panel_Piggy::SetContent(const RoundAnswer& answer) {
    Bind();
    const linklib::Params& p = answer.parameters;
    node().SetActive(true);
    // All three views go off first, so a panel that was showing another state ends with one view
    // at most, and with none for an unknown state.
    ShowIfThere(goChuaDuDKDap, false);
    ShowIfThere(goDuDK, false);
    ShowIfThere(goDaDap, false);
    const uint8_t state = p.GetByte(1);
    trangthai = static_cast<TrangThaiPiggy>(state);
    switch (trangthai) {
        case TrangThaiPiggy::KhongDuDieuKien:
            ShowIfThere(goChuaDuDKDap, true);
            if (aniLon) aniLon->Play(kLoop, true);
            // Clears the offer that an earlier answer may have stored, so that readers of the
            // shared data don't take it for a current one.
            Data::SoTienDapPiggy = 0;
            Data::IDGoiDapPiggy.clear();
            Data::DuDKPiggy = false;
            break;
        case TrangThaiPiggy::DaDuDieuKienDap: {
            // The offer is kept in shared data, where it outlasts this panel.
            Data::SoTienDapPiggy = p.GetLong(2);
            Data::IDGoiDapPiggy = p.GetString(4);
            Data::KenhThanhToanPiggy = static_cast<core::KenhThanhToan>(p.GetInt(7));
            Data::DuDKPiggy = true;
            if (lblSoXuNhanDuocKhiDap)
                lblSoXuNhanDuocKhiDap->SetText(ToolFormat::SetTextFontBitmap(
                    ToolFormat::Format_MoneyKMB(Data::SoTienDapPiggy), core::kNumberYellow));
            if (lblPhanTram) lblPhanTram->SetText("(+" + PiggyPercentText(p.GetFloat(3)) + "%)");
            ShowSpins(lblSoluotquaytang, p.GetInt(6));
            ShowIfThere(goDuDK, true);
            if (aniLon) aniLon->Play(kLoop, true);
            break;
        }
        case TrangThaiPiggy::DaDap: {
            soluotquaytangdap = p.GetInt(6);
            if (lblSoXuDapDuoc)
                lblSoXuDapDuoc->SetText(ToolFormat::SetTextFontBitmap(
                    ToolFormat::Format_MoneyKMB(p.GetLong(5)), core::kNumberYellow));
            ShowSpins(lblSoLuotQuayTangDaDap, soluotquaytangdap);
            // A negative count from the server takes no spins away.
            if (soluotquaytangdap > 0) Data::SoLuotQuayDuocTang += soluotquaytangdap;
            ShowIfThere(goDaDap, true);
            if (aniDap) {
                // Starts at zero size, so the node stays unseen through the 2 second delay and
                // then grows to full size in 1.5 seconds.
                aniDap->localScale = {0, 0, 1};
                engine::Tween::Scale(*aniDap, {1, 1, 1}, 1.5).SetDelay(2).Bind(*aniDap);
            }
            if (aniLon) aniLon->Play(kBreak, false);
            // The bank is broken, so the offer and its progress go back to nothing, in the shared
            // data and on the slot bar if there is one.
            Data::SoTienDapPiggy = 0;
            Data::IDGoiDapPiggy.clear();
            Data::PiggyPercent = 0;
            Data::DuDKPiggy = false;
            if (SlotController* bar = SlotController::Instance) bar->SetProgressPiggy(0);
            break;
        }
        default:
            engine::log::Warn("piggy panel: state {} is none of the three", state);
            break;
    }
    // Reached from each state, the unknown one included, so the loading state doesn't outlast the
    // answer.
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
}

void Panel_Piggy::ClickClose() {
    node().SetActive(false);
    // Hands over the whole total, not the spins just won: with 3 spins before and 5 from this
    // answer, the bar gets 8. Hiding the node can lead to its destruction through OnDisable, and
    // this line uses static data alone, nothing of the panel.
    if (SlotController* bar = SlotController::Instance) bar->SetSoLuotQuayDuocTang(Data::SoLuotQuayDuocTang);
}

void Panel_Piggy::ClickDapNgay() {
    ClickClose();
}

// A hidden panel isn't kept for reuse, so the next showing needs a new one, which binds its parts
// afresh.
void Panel_Piggy::OnDisable() {
    node().Destroy();
}

}  // namespace slots
