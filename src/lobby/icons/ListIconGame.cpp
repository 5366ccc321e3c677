#include "lobby/icons/ListIconGame.h"

#include "core/app/SaveData.h"
#include "core/records/ClassLuuDSGame.h"
#include "lobby/icons/ItemGame.h"
#include "lobby/lobby/MainGameController.h"
#include "lobby/menu/MainMenuController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Grid.h"

namespace lobby {

using core::EnumGameId;
using G = core::EnumGameId;

void ListIconGame::Awake() {
    ListGame = engine::RequireNode(node(), "ListGame");
}

void ListIconGame::OnEnable() {
    if (auto* screen = MainGameController::instance; screen && screen->thanhMenuSanhController)
        if (auto* menu = screen->thanhMenuSanhController->GetComponent<MainMenuController>())
            menu->ActiveButtonInMenu(true);
    auto& save = core::SaveData::GetInstance();
    save.onDSGameChanged = [this] { LoadItemGames(); };
    if (!cloned && save.DSGameData) LoadItemGames();
}

void ListIconGame::OnDestroy() {
    // The session store outlives the screen: it must not call into a panel that is gone.
    core::SaveData::GetInstance().onDSGameChanged = nullptr;
}

const char* ListIconGame::SlotItemResourceName(EnumGameId id) {
    switch (id) {
        case G::GTLMN:
            return "ItemGameTLMN";
        case G::GPoker:
            return "ItemGamePoker";
        case G::GXocDia:
            return "ItemGameXocDia";
        case G::GLieng:
            return "ItemGameLieng";
        case G::GSam:
            return "ItemGameSam";
        case G::GXiTo:
            return "ItemGameXiTo";
        case G::GMiniPoker:
            return "ItemGameMiniPoker";
        case G::GTaiXiuMoi:
            return "ItemGameTaiXiu";
        case G::GMauBinhChiAt:
            return "ItemGameMauBinh";
        case G::GSlotBauCua:
            return "SlotBauCua";
        case G::GSlotThanTai:
            return "SlotThanTai";
        case G::GSlotHoaQua:
            return "SlotXengHoaQua";
        case G::GSlotTamQuoc:
            return "SlotTamQuoc";
        case G::GSlotTayDuKy:
            return "SlotTayDuKy";
        case G::GBaccarat:
            return "ItemGameBaccarat";
        case G::GABCD:
            return "ItemGameABCD";
        default:
            return "ItemGame3Cay";
    }
}

void ListIconGame::LoadItemGames() {
    if (cloned || !ListGame) return;
    const auto list = core::SaveData::GetInstance().DSGameData;
    if (!list) return;
    auto* grid = ListGame->GetComponent<ui::Grid>();
    if (grid) grid->SetEnabled(false);
    int cells = 0;
    const auto add = [&](const char* resource) {
        engine::Node* made = engine::Resources::Instantiate(resource, *ListGame);
        if (!made) engine::log::Warn("lobby: no icon template \"{}\"", resource);
        ++cells;
        return made;
    };
    // The companions are read with defaults, so a list shorter than the ids cannot be read past its end.
    const auto at = [](const auto& v, size_t i, auto fallback) { return i < v.size() ? v[i] : fallback; };
    for (size_t i = 0; i < list->ListIDGame.size(); ++i) {
        const EnumGameId id = list->ListIDGame[i];
        if (MainGameController::CheckGame(id)) {
            if (engine::Node* made = add("ItemGame"))
                if (auto* item = made->GetComponent<ItemGame>())
                    item->SetId(id, at(list->ListTrangThaiGame, i, core::TrangThaiGame::Mo),
                                at(list->ListURL, i, std::string()),
                                at(list->TrangThaiMoi, i, core::IconGame::None));
        } else if (id == G::GMiniPoker || id == G::GBauCuaMini) {
            add(id == G::GMiniPoker ? "GMiniPoker" : "GMiniBauCua");
        } else if (id >= G::GSlotThanTai && id <= G::GSlotTayDuKy) {
            // A slot icon is two cells wide: it starts a pair and its spacer ends it.
            if (cells % 2 == 1) add("ItemGameNull");
            engine::Node* slot = add(SlotItemResourceName(id));
            add("ItemGameNull");
            if (id == G::GSlotThanTai) SlotThanTaiItem = slot;
            if (id == G::GSlotHoaQua) SlotXengHoaQuaItem = slot;
            if (id == G::GSlotTamQuoc) SlotTamquocItem = slot;
            if (id == G::GSlotTayDuKy) SlotTayDuKyItem = slot;
        }
    }
    if (grid) {
        grid->SetEnabled(true);
        grid->Reposition();
    }
    cloned = true;
}

}  // namespace lobby
