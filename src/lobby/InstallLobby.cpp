/*
 * Binds component classes to the names that scene and template files use for them. Some are bound
 * directly through the component factory, others through their own Register function or a helper
 * that covers a group. The names matter later, when the lobby's panels and icons are instantiated
 * and code such as ListIconGame looks for these components on the new nodes.
 */
#include "lobby/InstallLobby.h"

#include "lobby/banners/ItemBanner.h"
#include "lobby/icons/ItemGame.h"
#include "lobby/icons/ListIconGame.h"
#include "lobby/lobby/MainGameController.h"
#include "lobby/menu/MainMenuController.h"
#include "lobby/menu/Panel_ThanhMenuDuoi.h"
#include "lobby/minigame/ButtonMiniGameDragDrop.h"
#include "lobby/packages/DownLoad_SlotGame.h"
#include "lobby/packages/SceneChangePanels.h"
#include "lobby/packages/SlotAbstractItem.h"
#include "lobby/rules/Panel_HuongDanGame.h"
#include "lobby/rules/Popup_LuatChoiGame.h"
#include "lobby/tablelist/ItemChonBanChoi.h"
#include "lobby/tablelist/ItemMucCuoc.h"
#include "lobby/tablelist/ListBoard.h"
#include "lobby/tablelist/Popup_BuyAndSit.h"
#include "lobby/tablelist/Popup_CreateTable.h"
#include "lobby/tablelist/Popup_ThietLapBanChoi.h"
#include "lobby/tables/StandInBoard.h"
#include "platform/engine/ComponentFactory.h"
#include "table/TableComponents.h"
#include "table/betting/XocDiaPlayer.h"
#include "table/chat/ChatComponents.h"
#include "table/invite/Popup_InvitePlayer.h"
#include "table/invite/Popup_Invited.h"
#include "table/players/PopUp_PlayersInBoard.h"
#include "table/players/Popup_PlayerTrongBan.h"
#include "table/social/SocialComponents.h"

namespace lobby {

// Call this before loading a scene or template that names one of these components, because a name
// has to be bound before it can be resolved.
void InstallLobby() {
    // The fallback of a game whose own board is not installed; an own board wins in any order.
    table::RegisterStandInTables();
    table::RegisterTableComponents();
    table::betting::XocDiaPlayer::Register();
    // The quoted string is the key, separate from the C++ class name. Changing it cuts off the
    // files that still carry the old string.
    engine::ComponentFactory::Register<MainGameController>("MainGameController");
    engine::ComponentFactory::Register<StandInBoard>("StandInBoard");
    engine::ComponentFactory::Register<ListIconGame>("ListIconGame");
    // ListIconGame::LoadItemGames looks for this component on each table game's icon and skips
    // SetId when it is absent.
    engine::ComponentFactory::Register<ItemGame>("ItemGame");
    engine::ComponentFactory::Register<ItemMiniGame>("ItemMiniGame");
    engine::ComponentFactory::Register<ItemBanner>("ItemBanner");
    engine::ComponentFactory::Register<Panel_ThanhMenuDuoi>("Panel_ThanhMenuDuoi");
    engine::ComponentFactory::Register<MainMenuController>("MainMenuController");
    engine::ComponentFactory::Register<ButtonMiniGameDragDrop>("ButtonMiniGameDragDrop");
    // The presence of this component on a slot tile also tells ListIconGame not to attach its own
    // click handler.
    engine::ComponentFactory::Register<DownLoad_SlotGame>("DownLoad_SlotGame");
    RegisterSlotItems();
    RegisterSceneChangePanels();
    ListBoard::Register();
    ItemChonBanChoi::Register();
    ItemMucCuoc::Register();
    Popup_BuyAndSit::Register();
    Popup_CreateTable::Register();
    Popup_ThietLapBanChoi::Register();
    Popup_LuatChoiGame::Register();
    Panel_HuongDanGame::Register();
    table::RegisterChatComponents();
    table::RegisterSocialComponents();
    table::Popup_InvitePlayer::Register();
    table::Popup_Invited::Register();
    table::PopUp_PlayersInBoard::Register();
    table::Popup_PlayerTrongBan::Register();
}

}  // namespace lobby
