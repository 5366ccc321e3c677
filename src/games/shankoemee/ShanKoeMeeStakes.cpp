// The stake controls of the plain Shan Koe Mee table: the stake buttons of a pot, the table bet, the
// whole pot, the slider, cancel and re-open; the stake request, the stake event that stacks a player's
// chips and the answer to a refused stake.
#include <algorithm>
#include <limits>

#include "core/app/InfoMain.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "games/shankoemee/ShanKoeMeeStakeMath.h"
#include "games/shankoemee/ShanKoeMee_Board.h"
#include "games/shankoemee/ShanKoeMee_Player.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "table/SliderFloor.h"
#include "table/TableParts.h"

namespace shankoemee {

using core::InfoMain;
using table::parts::Show;
using State = core::TrangThaiNguoiChoi;

namespace {

// Where chips staked from the bottom seat are placed: the first for the own player, the second
// when somebody else is shown there. EventStartBet picks one and ChipPlace hands it out for client
// seat 0.
const engine::Vec3 kChipPosSeat0Own{-95, -85, 0};
const engine::Vec3 kChipPosSeat0Other{-111, -85, 0};

}  // namespace

void ShanKoeMee_Board::FindStakeParts() {
    using table::parts::Find;
    engine::Node& n = node();
    for (size_t k = 0; k < btnMucCuoc.size(); ++k) {
        btnMucCuoc[k] = n.FindDeep("btnMucCuoc" + std::to_string(k));
        lblMucCuoc[k] = btnMucCuoc[k] ? Find<ui::Label>(*btnMucCuoc[k], "lbl") : nullptr;
    }
    // Must follow the lookup loop, because the fraction buttons are bound through the btnMucCuoc
    // entries it fills. FindBoardParts guards the whole search, so the clicks are bound once per
    // board.
    BindStakeButtons();
}

void ShanKoeMee_Board::BindStakeButtons() {
    const engine::Node& n = node();
    BindClick(n.FindDeep("btnCuoc"), [this] { clickBtnCuoc(); });
    BindClick(n.FindDeep("btnCuocMacDinh"), [this] { ClickCuocMacDinh(); });
    BindClick(n.FindDeep("btnCuocAllIn"), [this] { clickCuocAllIn(); });
    // k is captured by value, since the loop variable is gone by the time of a click. The click
    // carries only the fraction; the amount is worked out from the pot at that moment.
    for (size_t k = 0; k < btnMucCuoc.size(); ++k)
        BindClick(btnMucCuoc[k],
                  [this, k] { CuocTheoPhanPot(kStakeFractions[k][0], kStakeFractions[k][1]); });
}

void ShanKoeMee_Board::Update() {
    ShanKoeMeeFrame::Update();
    // The slider is polled here each frame rather than through a callback, and only while clicked
    // is set and the own player is in the game.
    if (clicked && InfoMain::trangThaiNguoiChoi == State::DangChoi) UpdateSlider();
}

// ---- the controls

void ShanKoeMee_Board::ActiveDatCuoc(bool show) {
    // Only hiding the controls resets the slider; showing them leaves its position alone.
    ShanKoeMeeFrame::ActiveDatCuoc(show);
    if (show || !Slider) return;
    // One bet of the pot as a whole number: 0 once the pot passes the bet, and 0 with no pot at all.
    Slider->SetValue(_tientrongpot > 0 ? static_cast<float>(Bet / _tientrongpot) : 0.0f);
}

void ShanKoeMee_Board::HienMucCuoc(int64_t pot) {
    // All or nothing: one missing button or label leaves the whole row as it was.
    if (std::any_of(btnMucCuoc.begin(), btnMucCuoc.end(), [](engine::Node* b) { return !b; }) ||
        std::any_of(lblMucCuoc.begin(), lblMucCuoc.end(), [](ui::Label* l) { return !l; }))
        return;
    const ShanKoeMee_Player* mine = MySeat();
    // Without an own seat the gold counts as 0, so no button with a positive stake is shown.
    const StakeButtons buttons = MucCuocTheoPot(pot, Bet, mine ? mine->Gold : 0);
    for (size_t k = 0; k < btnMucCuoc.size(); ++k) {
        lblMucCuoc[k]->SetText(core::ToolFormat::Format_MoneyKMB(buttons.stakes[k]));
        btnMucCuoc[k]->SetActive(buttons.shown[k]);
    }
}

void ShanKoeMee_Board::CuocTheoPhanPot(int64_t num, int64_t den) {
    // Uses the same rounding as the button labels, but reads tienPot, so tienPot has to match the
    // pot last given to HienMucCuoc for the label and the sent stake to agree.
    const int64_t stake = CuocPhanPot(tienPot, num, den);
    const ShanKoeMee_Player* mine = MySeat();
    if (!mine || mine->Gold < stake) return RefuseStake("soxucuockhongphuhop");
    SendBetToServer(stake);
}

void ShanKoeMee_Board::UpdateSlider() {
    const ShanKoeMee_Player* mine = MySeat();
    if (!mine || !Slider) return;
    // The stake already made this round counts towards the ceiling: 300 gold with 200 staked and a
    // pot of 1,000 gives a ceiling of 500.
    const SliderStake s =
        TinhMucCuocThanhTruot(Slider->Value(), _tientrongpot, mine->Gold, mine->GetBetRound(), Bet);
    ShowSliderStake(s);
}

// ---- the stake event and answer

void ShanKoeMee_Board::EventStartBet(const linklib::EventData& event) {
    Unhandled("EventStartBet", event.parameters);
    const linklib::Params& p = event.parameters;
    const auto uid = p.TryGetInt(1);
    const auto stake = p.TryGetLong(2);
    const auto gold = p.TryGetLong(3);
    // Tests that the values are present, not that they are positive, so a stake of 0 is still
    // processed. Nothing on the table has changed if the event is dropped here.
    if (!uid || !stake || !gold)
        return Dropped("EventStartBet", "key 1 (player), 2 (stake) or 3 (gold) is wrong");
    if (ShanKoeMee_Player* seat = SeatOf(*uid)) {
        seat->setBetRound(*stake);
        seat->setBetPanel(*stake);
        seat->ActiveBetPanel(true);
        const int client = seat->ViTriClient;
        // Has to be chosen before the chips are created, because ChipPlace reads this field for
        // client seat 0.
        chipPosSeat0 = client == 0 && *uid != InfoMain::Uid ? kChipPosSeat0Other : kChipPosSeat0Own;
        if (const ShanKoeMeeSeatLayout* row = LayoutOf(client); row && ChipSlot(client))
            Chips().TaoChipPlayer(client, *stake, row->localPos, ChipPlace(client));
        ShowServerGold(*seat, *gold);
    }
    // From here on only the own stake matters: the controls switch to the re-open button. This
    // happens even when no seat was found for the player.
    if (*uid != InfoMain::Uid) return;
    AnNutDatCuoc();
    Show(btnCuocLai, true);
    Show(MucCuocGame, true);
}

}  // namespace shankoemee
