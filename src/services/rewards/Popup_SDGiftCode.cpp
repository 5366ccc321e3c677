/*
 * Drives a popup with two tabs, one for sending a typed gift code and one listing the codes
 * received. Awake binds the nodes and wires the buttons and toggles; the received tab sends a
 * request when it is switched on, and ThietLapDSMaThuong rebuilds the rows from the answer. The
 * loading indicator is raised with each request, and filling the list lowers it. Closing
 * deactivates the node, and OnDisable then destroys it.
 */
#include "services/rewards/Popup_SDGiftCode.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "services/rewards/ItemGiftcode.h"
#include "services/rewards/WebPage.h"

namespace rewards {

namespace {
void ShowLoading(bool show) {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(show);
}
// Entry i of a companion array, or "" past its end: the list is as long as its descriptions.
const std::string& At(const std::vector<std::string>& list, size_t i) {
    // Static because a reference to it is returned and has to outlive the call.
    static const std::string kNone;
    return i < list.size() ? list[i] : kNone;
}
}  // namespace

void Popup_SDGiftCode::Register() {
    engine::ComponentFactory::Register<Popup_SDGiftCode>("Popup_SDGiftCode");
}

void Popup_SDGiftCode::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    // A missing or non-string property leaves `linkfanpage` as it was; get<std::string>() on
    // another JSON type would throw.
    if (auto it = properties.find("linkfanpage"); it != properties.end() && it->is_string())
        linkfanpage = it->get<std::string>();
}

void Popup_SDGiftCode::Awake() {
    const engine::Node& self = node();
    // The game screen types a code in by this name.
    inputma = engine::RequireChild<ui::Input>(self, "inputma", "Input");
    lblKcoGC = engine::RequireNode(self, "TabNhan/lblKcoGC");
    togNhap = engine::RequireChild<ui::Toggle>(self, "togNhap", "Toggle");
    togNhan = engine::RequireChild<ui::Toggle>(self, "togNhan", "Toggle");
    scrollGC = engine::RequireNode(self, "TabNhan/scrollGC");
    noiDungGC_ = engine::RequireNode(self, "TabNhan/scrollGC/Content");
    tabNhap_ = engine::RequireNode(self, "TabNhap");
    tabNhan_ = engine::RequireNode(self, "TabNhan");
    // `self` is held by reference because this helper is used only while Awake runs; the actions
    // it stores outlive that and capture `this` instead.
    auto onClick = [&self](const char* path, auto action) {
        if (auto* button = engine::RequireChild<ui::Button>(self, path, "Button"))
            button->onClick.Add(action);
    };
    onClick("TabNhap/btnDoiThuong", [this] { ClickDoiThuong(); });
    onClick("TabNhap/btnFanpage", [this] { VaoFanpage(); });
    onClick("btnX", [this] { ClickTat(); });
    if (togNhap)
        togNhap->onChange.Add([this](bool on) {
            // Only the toggle being switched on picks the tab; an off change is ignored.
            if (on) ShowTab(false);
        });
    if (togNhan)
        togNhan->onChange.Add([this](bool on) {
            if (!on) return;
            ShowTab(true);
            // The list is asked for each time its tab opens, so that a code granted meanwhile shows.
            ShowLoading(true);
            net::SendToServer::XemGiftCode();
        });
    // Starts on the tab the toggle already shows, or on the entry tab when the toggle is missing.
    // This call itself sends no request.
    ShowTab(togNhan && togNhan->Value());
}

void Popup_SDGiftCode::ShowTab(bool received) {
    if (tabNhap_) tabNhap_->SetActive(!received);
    // The input hangs directly under the popup, not under TabNhap, so hiding the tab would leave
    // it visible.
    if (inputma) inputma->node().SetActive(!received);
    if (tabNhan_) tabNhan_->SetActive(received);
}

void Popup_SDGiftCode::ClickDoiThuong() {
    const std::string code = inputma ? inputma->Value() : std::string();
    if (code.empty()) return core::Tool::SetMessage(ui::Localization::Get("vuilongnhapmagift"), 1);
    net::SendToServer::MNhapMaGiftCode(code);
    ShowLoading(true);
}

void Popup_SDGiftCode::ThietLapDSMaThuong(const core::Response& response) {
    const linklib::Params& p = response.parameters;
    if (noiDungGC_) {
        // The old rows go first, so asking again replaces the list instead of adding to it. The
        // positions are reset with them, and a refilled list starts from the same place wherever
        // the old one was scrolled.
        core::Tool::DestroyAllChild(*noiDungGC_);
        noiDungGC_->localPosition = {0, 0, 0};
    }
    if (scrollGC) scrollGC->localPosition = {0, -83, 0};
    const auto descriptions = p.GetArray<std::string>(1);
    // The codes and dates may come shorter than the descriptions: what is missing shows empty.
    const auto codes = p.Has(2) ? p.GetArray<std::string>(2) : std::vector<std::string>{};
    const auto dates = p.Has(3) ? p.GetArray<std::string>(3) : std::vector<std::string>{};
    if (codes.size() != descriptions.size() || dates.size() != descriptions.size())
        engine::log::Warn("gift codes: {} descriptions, {} codes, {} dates", descriptions.size(),
                          codes.size(), dates.size());
    // The empty-list notice depends on the descriptions alone, as the number of rows does.
    if (lblKcoGC) lblKcoGC->SetActive(descriptions.empty());
    // Without a content node no row is made, but the loading indicator still comes down.
    for (size_t i = 0; i < descriptions.size() && noiDungGC_; ++i) {
        engine::Node* row = engine::Resources::Instantiate("ItemGiftcode", *noiDungGC_);
        auto* item = row ? row->GetComponent<ItemGiftcode>() : nullptr;
        if (!item) {
            engine::log::Error("gift codes: the row template ItemGiftcode could not be made");
            // Leaves the loop rather than the method, so that ShowLoading(false) is still reached.
            break;
        }
        // Row 0 sits at y = 55, row 1 at 55 - 105 = -50 and row 2 at -155.
        core::Tool::Place(*row, engine::Vec3::One(), {0, kDongDau - kKhoangCach * static_cast<float>(i), 0});
        item->SetContent(At(codes, i), descriptions[i], At(dates, i));
    }
    ShowLoading(false);
}

void Popup_SDGiftCode::VaoFanpage() {
    OpenWebPage(linkfanpage, "gift codes' page");
}

void Popup_SDGiftCode::ClickTat() {
    node().SetActive(false);
}

// Any deactivation ends the popup for good, whether by the close button or through Hide, so the
// next opening needs a newly made one.
void Popup_SDGiftCode::OnDisable() {
    node().Destroy();
    engine::Resources::UnloadUnused();
}

}  // namespace rewards
