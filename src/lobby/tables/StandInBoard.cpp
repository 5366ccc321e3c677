/*
 * Acts as a plain table screen: it settles which game it stands for, shows that game's name, lists
 * the texts of the join answer and asks the server to leave on a tap. GameId and className can
 * come from the "game" property, but Awake replaces both when the lobby's current game uses this
 * same template.
 */
#include "lobby/tables/StandInBoard.h"

#include <nlohmann/json.hpp>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "lobby/lobby/BoardTable.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace lobby {

void StandInBoard::ReadProperties(const nlohmann::json& properties) {
    const auto it = properties.find("game");
    // The type test comes before the comparisons, so a string or a fraction is refused like a
    // missing key, and GameId and className stay as they were.
    if (it == properties.end() || !it->is_number_integer() || *it < 0 || *it >= core::kEnumGameIdCount) {
        engine::log::Error("lobby: a stand-in board without a valid \"game\" property");
        return;
    }
    GameId = static_cast<core::EnumGameId>(it->get<int>());
    className = table::TableRegistry::ClassName(GameId);
}

void StandInBoard::Awake() {
    // Three-card and Bai Cao share one template: the board is for the game it is being made for.
    const core::EnumGameId current = core::SaveData::GameIDCurrent;
    if (const auto entry = FindBoard(current); entry && entry->resource == node().Name()) {
        GameId = current;
        className = table::TableRegistry::ClassName(GameId);
    }
    lblTenGame = engine::RequireChild<ui::Label>(node(), "lblTenGame", "Label");
    lblNguoiChoi = engine::RequireChild<ui::Label>(node(), "lblNguoiChoi", "Label");
    if (auto* leave = engine::RequireChild<ui::Button>(node(), "btnThoat", "Button"))
        leave->onClick.Add([this] { ClickThoat(); });
    if (lblTenGame) lblTenGame->SetText(core::GlobalController::EnumToStringGame(GameId));
    if (lblNguoiChoi) lblNguoiChoi->SetText("");
}

void StandInBoard::OnJoinTableResponse(const linklib::OperationResponse& response) {
    StandInTable::OnJoinTableResponse(response);
    // Each game lays its players out its own way; the stand-in lists every name-like text it carries.
    std::string names;
    // Empty texts are skipped and the line break goes only between names: "An", "" and "Binh" give
    // two lines.
    auto add = [&names](std::string_view text) {
        if (text.empty()) return;
        if (!names.empty()) names += "\n";
        names += text;
    };
    for (const auto& [key, value] : response.parameters.Entries()) {
        // Key 0 holds the message code, not a player's text.
        if (key == 0) continue;
        if (const auto text = value.IfString()) add(*text);
        if (const auto* list = value.IfArray())
            for (const auto& item : *list)
                if (const auto text = item.IfString()) add(*text);
    }
    if (lblNguoiChoi) lblNguoiChoi->SetText(names);
}

void StandInBoard::ClickThoat() {
    // Only sends the request; nothing here takes the board down.
    net::SendToServer::MThoatBanChoi();
}

}  // namespace lobby
