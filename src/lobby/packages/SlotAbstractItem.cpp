/*
 * Shows a game's three jackpots on its tile and passes taps on to the download logic of the base
 * class. Awake finds the labels and applies amounts already announced; CapNhatJackPot picks the
 * tile's entry from a list and sends each amount through Count, which runs one tween per label.
 * The template at the end supplies the game id that both the jackpots and the download use.
 */
#include "lobby/packages/SlotAbstractItem.h"

#include <nlohmann/json.hpp>

#include "core/widgets/MoneyCount.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace lobby {

void SlotAbstractItem::Awake() {
    // The base Awake binds the tap and finds the download parts, so it has to run as well.
    DownLoad_SlotGame::Awake();
    engine::Node& n = node();
    LblGrand = engine::RequireChild<ui::Label>(n, "LblGrand", "Label");
    LblMajor = engine::RequireChild<ui::Label>(n, "LblMajor", "Label");
    LblMinor = engine::RequireChild<ui::Label>(n, "LblMinor", "Label");
    for (ui::Label* label : {LblGrand, LblMajor, LblMinor})
        if (label) label->SetText("0");
    // Jackpots announced before the tile existed are shown at once.
    if (!core::DataJackPotSlot::ListClassJackPot.empty())
        CapNhatJackPot(core::DataJackPotSlot::ListClassJackPot);
}

void SlotAbstractItem::CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list) {
    for (const auto& entry : list) {
        if (entry.IdGame != GetGameId()) continue;
        TweenGrandTo(entry.SoTienHuGrand);
        TweenMajorTo(entry.SoTienHuMajor);
        TweenMinorTo(entry.SoTienHuMinor);
        return;
    }
}

// `shown` is the tile's own counter, passed by reference so that the next count can start from it.
// If 900 is announced at 500 and 1200 follows when the count stands at 700, the new count runs
// from 700 to 1200.
void SlotAbstractItem::Count(engine::Tween& tween, int64_t& shown, ui::Label* label, int64_t amount) {
    if (amount == shown) return;
    // A newer amount takes over the running count from where it has reached.
    tween.Kill();
    tween = core::CountMoney(*this, shown, label, amount);
}

void SlotAbstractItem::TweenGrandTo(int64_t amount) {
    Count(grand_, _tweenGrand, LblGrand, amount);
}
void SlotAbstractItem::TweenMajorTo(int64_t amount) {
    Count(major_, _tweenMajor, LblMajor, amount);
}
void SlotAbstractItem::TweenMinorTo(int64_t amount) {
    Count(minor_, _tweenMinor, LblMinor, amount);
}

// Takes the same route as the tap bound in the base Awake, since IconGameId returns GetGameId
// here.
void SlotAbstractItem::ClickVaoGameSlot() {
    OpenOrDownloadGame(GetGameId());
}

template <core::EnumGameId Game>
void SlotItemOf<Game>::ReadProperties(const nlohmann::json& properties) {
    // The base still reads "game", but a tile answers IconGameId from `gameId`, so only "gameId"
    // changes which game it opens.
    SlotAbstractItem::ReadProperties(properties);
    if (auto it = properties.find("gameId"); it != properties.end() && it->is_number_integer())
        gameId = static_cast<core::EnumGameId>(it->get<int>());
}

// ReadProperties is defined in this source file, so each game needs its instantiation here; a tile
// class for another game would not link without one.
template class SlotItemOf<core::EnumGameId::GSlotBauCua>;
template class SlotItemOf<core::EnumGameId::GSlotTamQuoc>;
template class SlotItemOf<core::EnumGameId::GSlotTayDuKy>;
template class SlotItemOf<core::EnumGameId::GSlotThanTai>;
template class SlotItemOf<core::EnumGameId::GSlotHoaQua>;

// A new tile needs its alias in the header, its instantiation above and its registration here.
void RegisterSlotItems() {
    engine::ComponentFactory::Register<SlotBauCuaItem>("SlotBauCuaItem");
    engine::ComponentFactory::Register<SlotTamQuocItem>("SlotTamQuocItem");
    engine::ComponentFactory::Register<SlotTayDuKyItem>("SlotTayDuKyItem");
    engine::ComponentFactory::Register<SlotThanTaiItem>("SlotThanTaiItem");
    engine::ComponentFactory::Register<SlotXengHoaQuaItem>("SlotXengHoaQuaItem");
}

}  // namespace lobby
