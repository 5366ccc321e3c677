/*
 * Plays a round of boxes that hold gold, a skull or the potion. ThietLapGame and ReconnectGame
 * build the boxes with ids from 0; MoHomThanTaiResponse finds the answered box by its id, stores
 * the figures and starts FlyPrize. tongsogoldthang doubles as the end signal: -1 means the round
 * goes on, while zero or more makes FlyPrize reveal the closed boxes and show the summary.
 * indexdaulau counts the skull marks taken and has to return to zero whenever the marks are reset.
 */
#include "slots/features/Panel_BonusThanTai.h"

#include <fmt/format.h>

#include <string>

#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Toggle.h"
#include "slots/features/ItemHomBonusThanTai.h"
#include "slots/machine/SlotAnimations.h"

namespace slots {

using core::ToolFormat;

namespace {
constexpr float kBackgroundVolume = 0.2f;
constexpr double kFlightDelay = 2;
constexpr double kBeforeEnd = 2;
constexpr double kBeforeReveal = 4;
constexpr double kAfterReveal = 8;
// Skull and potion share the content number with the gold, so -1 and 0 are codes here and not
// amounts.
constexpr int64_t kSkull = -1;
constexpr int64_t kPotion = 0;
// Index into togdaulau: the third mark stays hidden until a potion shows it.
constexpr size_t kPotionMark = 2;
}  // namespace

std::unique_ptr<engine::Component> Panel_BonusThanTai::Clone() const {
    return CloneAs<Panel_BonusThanTai>();
}

void Panel_BonusThanTai::BindOwn() {
    const engine::Node& self = node();
    ongthantai = self.FindDeep("ongthantai");
    gridhom = self.FindDeep("gridhom");
    boxTemplate = self.FindDeep("ItemHomBonusThanTai");
    loThuocDiChuyen = self.FindDeep("loThuocDiChuyen");
    dauLauDiChuyen = self.FindDeep("dauLauDiChuyen");
    panel = self.FindDeep("panel");
    backgroundSound = BonusSound(self, "backgroundSound");
    // The array size sets how many names are looked up, togdaulau0 to togdaulau2; a toggle that is
    // not found leaves null in its place.
    for (size_t i = 0; i < togdaulau.size(); ++i)
        togdaulau[i] = BonusPart<ui::Toggle>(self, fmt::format("togdaulau{}", i));
    lblHeSo = BonusPart<ui::Label>(self, "lblHeSo");
    lblHeSo2 = BonusPart<ui::Label>(self, "lblHeSo2");
}

// A multiplier of 3 reads "3" on the first label and "x3" on the second.
void Panel_BonusThanTai::ShowMultiplier() {
    if (lblHeSo) lblHeSo->SetText(std::to_string(heSo));
    if (lblHeSo2) lblHeSo2->SetText(fmt::format("x{}", heSo));
}

// Unticks the marks and leaves the first two visible and the potion's hidden. It does not touch
// indexdaulau; both callers set that themselves.
void Panel_BonusThanTai::ResetSkullMarks() {
    for (size_t i = 0; i < togdaulau.size(); ++i) {
        if (!togdaulau[i]) continue;
        togdaulau[i]->node().SetActive(i != kPotionMark);
        togdaulau[i]->Set(false);
    }
}

// Without a grid or a template the list stays empty, so BoxOf finds nothing and later answers draw
// no box.
void Panel_BonusThanTai::BuildBoxes(int32_t boxes) {
    if (gridhom) core::Tool::DestroyAllChild(*gridhom);
    // The old pointers refer to boxes under the grid that was just cleared, so they must go before
    // anything searches the list.
    listHom.clear();
    if (!gridhom || !boxTemplate) {
        Warn("no box grid or box template");
        return;
    }
    for (int32_t i = 0; i < boxes; ++i) {
        engine::Node* copy = engine::Clone(*boxTemplate, *gridhom);
        auto* box = copy ? copy->GetComponent<ItemHomBonusThanTai>() : nullptr;
        if (!box) continue;
        copy->SetActive(true);
        // Named by its id, as the monkey king's boxes are: a copy a tester or a log can tell from the others.
        copy->SetName(boxTemplate->Name() + std::to_string(i));
        // The id is what BoxOf looks for when an answer names a box; it equals the position in the
        // build order.
        box->SetID(i, this);
        listHom.push_back(box);
    }
    // Runs once after the loop, when the copies are in the grid, and not for each copy.
    if (auto* layout = gridhom->GetComponent<ui::Layout>()) layout->Reposition();
}

// Gives null for an id that was not built; callers warn and carry on.
ItemHomBonusThanTai* Panel_BonusThanTai::BoxOf(int32_t id) const {
    for (ItemHomBonusThanTai* box : listHom)
        if (box->idhom == id) return box;
    return nullptr;
}

// Each call uses up one mark: the first three return indexes 0, 1 and 2, and the fourth returns
// null. A toggle that was not found also gives null but still advances the index.
ui::Toggle* Panel_BonusThanTai::TakeSkullMark() {
    // The marks are three; a skull beyond them has no mark to fly to.
    if (indexdaulau < 0 || static_cast<size_t>(indexdaulau) >= togdaulau.size()) return nullptr;
    return togdaulau[static_cast<size_t>(indexdaulau++)];
}

void Panel_BonusThanTai::ThietLapGame(int32_t boxes, int32_t multiplier) {
    Bind();
    NewRound();
    // No total is known yet; zero would already count as an end in FlyPrize.
    tongsogoldthang = -1;
    heSo = multiplier;
    ShowMultiplier();
    ShowIfThere(goNhanTien, false);
    ShowIfThere(buoc1, true);
    ShowIfThere(mask, true);
    ShowIfThere(ongthantai, true);
    ShowIfThere(buoc2, false);
    ShowIfThere(buoc3, false);
    sogoldmo = 0;
    BuildBoxes(boxes);
    indexdaulau = 0;
    tweenMoney = 0;
    if (lblTienThang) lblTienThang->SetText("0");
    ResetSkullMarks();
    if (backgroundSound) {
        backgroundSound->volume = kBackgroundVolume;
        backgroundSound->Play();
    }
    ShowPanel();
}

// A refused answer leaves the stored figures as they were. The rest is stored before FlyPrize
// starts, because that coroutine reads the total and the closed boxes from the members.
void Panel_BonusThanTai::MoHomThanTaiResponse(const RoundAnswer& answer) {
    Bind();
    const linklib::Params& p = answer.parameters;
    if (!Accepted(p.GetBool(2))) return;
    const int32_t id = p.GetInt(1);
    const int64_t content = p.GetLong(3);
    // Ids and amounts are parallel lists and come together; without key 4 both keep their earlier
    // content.
    if (p.Has(4)) {
        dsidconlai = p.GetArray<int32_t>(4);
        dsgoldconlai = p.GetArray<int64_t>(5);
    }
    // The end answer's figures, read wherever the server sends them.
    if (auto gold = p.TryGetLong(6)) sogoldthang = *gold;
    if (auto kind = p.TryGet<uint8_t>(8)) kieuWin = static_cast<core::KieuWin>(*kind);
    ReadCollectAmount(p, 9);
    // A total that did not come is no end: the bonus goes on.
    tongsogoldthang = p.GetLong(7, -1);
    ItemHomBonusThanTai* box = BoxOf(id);
    // FlyPrize is started even with a null box, so a closing answer still reaches the summary.
    if (!box) Warn(fmt::format("answer for box {}, which is not on the board; nothing opens", id));
    hieuungmo = StartRoutine(FlyPrize(box, content));
}

// Sends the prize to its target according to the content, opens the box, and goes on to the
// closing steps only when a total has come.
engine::Routine Panel_BonusThanTai::FlyPrize(ItemHomBonusThanTai* box, int64_t content) {
    if (box) {
        posstart = box->node().WorldPosition();
        if (content == kPotion) {
            ui::Toggle* mark = togdaulau[kPotionMark];
            if (mark) posend = mark->node().WorldPosition();
            // The potion flies as the panel's own node and not as a copy. It is therefore hidden
            // after the flight; destroying it would leave loThuocDiChuyen dangling for the next
            // round.
            if (loThuocDiChuyen && mark) {
                loThuocDiChuyen->SetWorldPosition(posstart);
                loThuocDiChuyen->SetActive(false);
                Fly(loThuocDiChuyen, posend, kFlightDelay, AfterFlight::Hide, nullptr,
                    [mark = engine::Ref<ui::Toggle>(mark)] {
                        if (mark) mark->node().SetActive(true);
                    });
            }
        } else if (content == kSkull) {
            // The mark is taken when the flight starts, not when it lands, so two skulls in the
            // air at once head for different marks.
            if (ui::Toggle* mark = TakeSkullMark()) {
                posend = mark->node().WorldPosition();
                Fly(MakeFlyer(dauLauDiChuyen, panel, posstart), posend, kFlightDelay, AfterFlight::Destroy,
                    nullptr, [mark = engine::Ref<ui::Toggle>(mark)] {
                        // The callback runs later, when the toggle may be gone, hence the Ref and
                        // the test.
                        if (mark) mark->Set(true);
                    });
            } else {
                Warn("a skull beyond the three marks ticks nothing");
            }
        } else {
            // Added before the flight, while the counter follows on landing with whatever the
            // total is by then.
            sogoldmo = core::SaturatingAdd(sogoldmo, content);
            if (lblTienThang) posend = lblTienThang->node().WorldPosition();
            if (content > 0) {
                engine::Node* flyer = MakeFlyer(tienDiChuyen, panel, posstart);
                if (auto* label = flyer ? flyer->GetComponent<ui::Label>() : nullptr)
                    label->SetText(ToolFormat::Format_Money(content));
                Fly(flyer, posend, kFlightDelay, AfterFlight::Destroy, nullptr,
                    [this] { TweenMoneyTo(sogoldmo); });
            }
        }
        // The second argument is false for a box the player opened and true for one revealed at
        // the end.
        box->HieuUngMoHom(content, false);
    }
    // A total of 0 is a real end, a round won without gold; only a negative one stops here.
    if (tongsogoldthang < 0) co_return;
    // With closed boxes the summary follows waits of 2, 4 and 8, 14 together; without them it
    // follows 2 and 8.
    co_await engine::Wait(kBeforeEnd);
    if (!dsidconlai.empty()) {
        co_await engine::Wait(kBeforeReveal);
        WalkIds("closed boxes", dsidconlai.size(), {dsgoldconlai.size()}, [this](size_t i) {
            if (ItemHomBonusThanTai* closed = BoxOf(dsidconlai[i]))
                closed->HieuUngMoHom(dsgoldconlai[i], true);
            else
                Warn(fmt::format("closed box {} is not on the board", dsidconlai[i]));
        });
    }
    co_await engine::Wait(kAfterReveal);
    ShowSummary(sogoldthang);
}

void Panel_BonusThanTai::ReconnectGame(const RoundAnswer& answer) {
    const linklib::Params& p = answer.parameters;
    const int32_t boxes = p.GetInt(1);
    // Checked before Bind and NewRound, so a count that does not fit leaves the panel as it was.
    if (!ReconnectFits(boxes, kBoardBoxes)) return;
    Bind();
    NewRound();
    tongsogoldthang = -1;
    const auto opened = p.GetArray<int32_t>(2);
    const auto contents = p.GetArray<int64_t>(3);
    sogoldmo = p.GetLong(4);
    heSo = p.GetInt(5);
    ShowMultiplier();
    ShowIfThere(goNhanTien, false);
    ShowIfThere(buoc1, false);
    ShowIfThere(mask, true);
    ShowIfThere(ongthantai, true);
    ShowIfThere(buoc2, true);
    ShowIfThere(buoc3, false);
    ResetSkullMarks();
    // The boxes must exist before the replay below, which looks them up through BoxOf.
    BuildBoxes(boxes);
    // The replay takes the marks again from the first. One skull among the opened boxes leaves the
    // index at 1, so the next live skull goes to the second mark.
    indexdaulau = 0;
    tweenMoney = sogoldmo;
    if (lblTienThang) lblTienThang->SetText(ToolFormat::Format_Money(sogoldmo));
    ShowPanel();
    WalkIds("opened boxes", opened.size(), {contents.size()}, [&](size_t i) {
        ItemHomBonusThanTai* box = BoxOf(opened[i]);
        if (!box) {
            Warn(fmt::format("opened box {} is not on the board", opened[i]));
            return;
        }
        // The replay opens boxes and sets marks without flights, and adds no gold, since sogoldmo
        // already came as a sum.
        box->HieuUngMoHom(contents[i], false);
        if (contents[i] == kSkull) {
            if (ui::Toggle* mark = TakeSkullMark()) mark->Set(true);
        } else if (contents[i] == kPotion && togdaulau[kPotionMark]) {
            togdaulau[kPotionMark]->node().SetActive(true);
        }
    });
}

}  // namespace slots
