/*
 * Shows the rule text of one game, or a top-up guide, in a popup made from a template.
 * ThietLapNoiDungLuatChoi reads the JSON rule list, picks the entry for the game, fills title and
 * text and then activates the node; ClickHDNapXuQuaSim instead switches the title and the two
 * optional content nodes and leaves activation to its caller. Closing only deactivates the node,
 * and OnDisable then destroys it, so an instance is used for one opening. The rule list is static
 * and outlives each popup.
 */
#include "lobby/rules/Popup_LuatChoiGame.h"

#include <nlohmann/json.hpp>

#include "core/app/GlobalController.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ScrollView.h"

namespace lobby {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LuatChoiContent, KeyGame, Content)
void from_json(const nlohmann::json& j, ListLuatChoi& list) {
    // Without the key the list comes out empty; a value of the wrong type throws instead, which
    // ThietLapNoiDungLuatChoi catches.
    list.luatChoiContent = j.value("LuatChoiContent", std::vector<LuatChoiContent>{});
}

void Popup_LuatChoiGame::Register() {
    engine::ComponentFactory::Register<Popup_LuatChoiGame>("Popup_LuatChoiGame");
    engine::ComponentFactory::Register<LuatGamePanel>("LuatGamePanel");
}

void Popup_LuatChoiGame::Awake() {
    Bind();
}

void Popup_LuatChoiGame::Bind() {
    // The fill methods call this as well as Awake, so the flag keeps the click handlers from being
    // added a second time.
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblTieuDe = engine::RequireChild<ui::Label>(n, "lblTieuDe", "Label");
    scrool = engine::RequireNode(n, "scroll/scrool");
    lblContent = engine::RequireChild<ui::Label>(n, "scroll/scrool/lblContent", "Label");
    // These two nodes may be absent from the template, so each use tests them for null first.
    ContentHDNap = n.Find("ContentHDNap");
    ContentTB = n.Find("ContentTB");
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnDong", "Button"))
        b->onClick.Add([this] { ClickDong(); });
    if (engine::Node* top = n.Find("ContentTB/btnNapLanDau"))
        if (auto* b = top->GetComponent<ui::Button>()) b->onClick.Add([this] { ClickNapLanDau(); });
}

std::string Popup_LuatChoiGame::ContentOf(const ListLuatChoi& list, core::EnumGameId id) {
    const std::string_view key = core::EnumGameIdName(id);
    for (const auto& entry : list.luatChoiContent)
        if (entry.KeyGame == key) return entry.Content;
    return {};
}

void Popup_LuatChoiGame::ThietLapNoiDungLuatChoi(core::EnumGameId id) {
    Bind();
    const std::string name(core::EnumGameIdName(id));
    if (lblTieuDe)
        lblTieuDe->SetText(
            ui::Localization::Format(ui::Localization::Get("tieudeluatchoi"), ui::Localization::Get(name)));
    const auto file = engine::Resources::AssetDir() / "text" / "LuatChoi.json";
    if (auto json = engine::Resources::Load(file)) {
        try {
            // The assignment happens only after the whole conversion has succeeded: a malformed
            // file throws before it and the earlier list stays in use.
            VietLanguages = json->get<ListLuatChoi>();
        } catch (const nlohmann::json::exception& e) {
            engine::log::Warn("rules: LuatChoi is not a rule list: {}", e.what());
        }
    }
    // Runs whether or not the load worked. With no list read so far, or no entry for this game,
    // the label is cleared rather than left with its template text.
    if (lblContent) lblContent->SetText(ContentOf(VietLanguages, id));
    if (scrool) {
        scrool->localPosition = {0, 0, 0};
        if (auto* view = scrool->GetComponent<ui::ScrollView>()) view->ResetPosition();
    }
    node().SetActive(true);
}

void Popup_LuatChoiGame::ClickDong() {
    node().SetActive(false);
}

void Popup_LuatChoiGame::OpenTB() {
    if (ContentTB) ContentTB->SetActive(true);
}

void Popup_LuatChoiGame::ClickHDNapXuQuaSim() {
    Bind();
    if (lblTieuDe) lblTieuDe->SetKey("huongdan");
    if (ContentHDNap) ContentHDNap->SetActive(true);
    if (ContentTB) ContentTB->SetActive(false);
}

void Popup_LuatChoiGame::ClickNapLanDau() {
    // Closing leads to OnDisable, which destroys this node, so the lines after it use the global
    // controller alone and touch no member.
    ClickDong();
    // The menu bar's top-up: the loading screen, then the shop.
    if (auto* g = core::GlobalController::instance) {
        g->ActiveLoading(true);
        g->ActivePanelShop(true);
    }
}

void Popup_LuatChoiGame::OnDisable() {
    // Made again at the next opening: the game screen's field lets go of it as it is destroyed.
    node().Destroy();
    engine::Resources::UnloadUnused();
}

void LuatGamePanel::Close() {
    node().SetActive(false);
}

}  // namespace lobby
