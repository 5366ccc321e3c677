#include "lobby/icons/ItemGame.h"

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace lobby {

using core::TrangThaiGame;

void ItemGame::Awake() {
    engine::Node& n = node();
    spGame = engine::RequireChild<ui::Sprite>(n, "spGame", "Sprite");
    lblTenGame = engine::RequireChild<ui::Label>(n, "lblTenGame", "Label");
    goNew = engine::RequireNode(n, "goNew");
    Jackpot = engine::RequireNode(n, "Jackpot");
    if (auto* button = n.GetComponent<ui::Button>()) button->onClick.Add([this] { ClickItem(); });
}

void ItemGame::SetId(core::EnumGameId id, TrangThaiGame state, std::string url, core::IconGame badge) {
    if (Jackpot) Jackpot->SetActive(false);
    idgame = id;
    strurl = std::move(url);
    trangthaigame = state;
    const std::string name(core::EnumGameIdName(id));
    const float alpha = state == TrangThaiGame::Mo ? 1.0f : 0.5f;
    if (spGame) {
        spGame->SetSpriteName(name);
        spGame->SetColor({1, 1, 1, alpha});
    }
    if (lblTenGame) {
        lblTenGame->SetKey(name);
        lblTenGame->SetColor({244 / 255.0f, 255 / 255.0f, 189 / 255.0f, alpha});
    }
    if (goNew) {
        const bool shown = badge == core::IconGame::Hot || badge == core::IconGame::Moi;
        goNew->SetActive(shown);
        if (auto* mark = goNew->GetComponent<ui::Sprite>(); mark && shown)
            mark->SetSpriteName(badge == core::IconGame::Hot ? "Hot" : "New");
    }
}

void ItemGame::ClickItem() {
    core::Tool::LogEventWithParame("ClickJoinGame", "GameID", std::string(core::EnumGameIdName(idgame)));
    // A game under maintenance with a link is one still to come: nothing to ask the server for yet.
    if (trangthaigame == TrangThaiGame::BaoTri && !strurl.empty()) {
        core::Tool::SetMessage(ui::Localization::Get("gamesapra"), 2);
        return;
    }
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    net::SendToServer::VaoGame(idgame);
}

}  // namespace lobby
