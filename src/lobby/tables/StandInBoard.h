// The board of a table game whose own board is not built yet: it shows the game's name, the names the
// join answer carries, and a leave button, so that every game can be entered and left from the lobby.
// It records what reaches it like every stand-in table.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "table/TableRegistry.h"

namespace ui {
class Label;
}

namespace lobby {

class StandInBoard : public table::StandInTable {
  public:
    ui::Label* lblTenGame = nullptr;
    ui::Label* lblNguoiChoi = nullptr;

    // Properties: "game" (the game id the board is made for).
    void ReadProperties(const nlohmann::json& properties) override;
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    // The leave button.
    void ClickThoat();

  protected:
    void Awake() override;
};

}  // namespace lobby
