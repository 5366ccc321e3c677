/*
 * Drives a game's icon from the data it is given and sends the player's clicks to the server.
 * SetId fills in the look and state and hides the jackpot; ShowJackpot and TweenMoneyJackpot then
 * reveal it and run its number, so they belong after SetId. Clicks use the id, state and link that
 * SetId stored. A smaller component in the same code serves the mini-game buttons, which need no
 * state and pick their game from the node's name.
 */
#include "lobby/icons/ItemGame.h"

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "core/widgets/MoneyCount.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace lobby {

using core::EnumGameId;
using core::TrangThaiGame;

namespace {
void ShowLoading() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
}
}  // namespace

void ItemGame::Awake() {
    engine::Node& n = node();
    spGame = engine::RequireChild<ui::Sprite>(n, "spGame", "Sprite");
    lblTenGame = engine::RequireChild<ui::Label>(n, "lblTenGame", "Label");
    goNew = engine::RequireNode(n, "goNew");
    Jackpot = engine::RequireNode(n, "Jackpot");
    LabelJackpot = engine::RequireChild<ui::Label>(n, "Jackpot/LabelJackpot", "Label");
    // Not every icon has an emblem: it only spins when there is one.
    if (engine::Node* spin = n.Find("Jackpot/spinJackpot"))
        spinJackpot = spin->GetComponent<core::SkeletonAnimation>();
    if (auto* button = n.GetComponent<ui::Button>()) button->onClick.Add([this] { ClickItem(); });
    // The jackpot node may carry a button of its own, with a handler separate from the icon's.
    if (Jackpot)
        if (auto* list = Jackpot->GetComponent<ui::Button>())
            list->onClick.Add([this] { clickViewJackpotList(); });
}

void ItemGame::SetId(core::EnumGameId id, TrangThaiGame state, std::string url, core::IconGame badge) {
    // An icon starts without a jackpot; ListIconGame applies the amounts it already has right
    // after this call.
    if (Jackpot) Jackpot->SetActive(false);
    idgame = id;
    strurl = std::move(url);
    trangthaigame = state;
    // One name serves as both sprite name and text key, so a new game needs a sprite and a text
    // entry under it.
    const std::string name(core::EnumGameIdName(id));
    // States other than Mo are drawn at half opacity, but the icon stays clickable and ClickItem
    // decides what happens.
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
    // Logged before the maintenance check, so clicks that never reach the server are counted too.
    core::Tool::LogEventWithParame("ClickJoinGame", "GameID", std::string(core::EnumGameIdName(idgame)));
    // A game under maintenance with a link is one still to come: nothing to ask the server for yet.
    if (trangthaigame == TrangThaiGame::BaoTri && !strurl.empty()) {
        core::Tool::SetMessage(ui::Localization::Get("gamesapra"), 2);
        return;
    }
    ShowLoading();
    net::SendToServer::VaoGame(idgame);
}

void ItemGame::ShowJackpot(bool show) {
    if (Jackpot) Jackpot->SetActive(show);
}

void ItemGame::TweenMoneyJackpot(int64_t value) {
    // The stored amount starts at 0, so a first jackpot of 0 returns here and leaves the label's
    // text untouched.
    if (value == _tweenMoneyJackpot) return;
    // The emblem runs at speed 3 during the count and drops back to 1 when the count completes.
    if (spinJackpot) spinJackpot->timeScale = kJackpotSpinSpeed;
    // A new value takes over from wherever the running count has reached; the count ends on the value.
    count_.Kill();
    count_ = core::CountMoney(*this, _tweenMoneyJackpot, LabelJackpot, value).OnComplete([this] {
        if (spinJackpot) spinJackpot->timeScale = 1;
    });
}

void ItemGame::clickViewJackpotList() {
    ShowLoading();
    net::SendToServer::XemDSTrungGiaiJackPot(idgame);
}

void ItemGame::MoTaiXiu() {
    net::SendToServer::MoPanelMiniGame(EnumGameId::GTaiXiuMoi);
}

void ItemGame::MoMiniPoker() {
    net::SendToServer::MoPanelMiniGame(EnumGameId::GMiniPoker);
}

// The game is chosen once, by the node's name at this moment; renaming the node in a template
// changes which game its button opens.
void ItemMiniGame::Awake() {
    auto* button = node().GetComponent<ui::Button>();
    if (!button) return;
    if (node().Name() == "GMiniBauCua")
        button->onClick.Add([this] { MoBauCuaMini(); });
    else
        button->onClick.Add([this] { MoMiniPoker(); });
}

void ItemMiniGame::MoBauCuaMini() {
    net::SendToServer::MoPanelMiniGame(EnumGameId::GBauCuaMini);
}

void ItemMiniGame::MoMiniPoker() {
    net::SendToServer::MoPanelMiniGame(EnumGameId::GMiniPoker);
}

}  // namespace lobby
