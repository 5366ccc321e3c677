#include "services/social/Panel_DSXepHang.h"

#include "core/app/ClientConfig.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "services/social/ItemTop.h"
#include "services/social/ItemXepHang.h"
#include "services/social/Panel_ThongTinTop.h"
#include "services/social/SocialParts.h"

namespace social {

void Panel_DSXepHang::Register() {
    engine::ComponentFactory::Register<Panel_DSXepHang>("Panel_DSXepHang");
    engine::ComponentFactory::Register<ItemXepHang>("ItemXepHang");
    engine::ComponentFactory::Register<ItemTop>("ItemTop");
    engine::ComponentFactory::Register<Panel_ThongTinTop>("Panel_ThongTinTop");
}

void Panel_DSXepHang::Awake() {
    Bind();
}

void Panel_DSXepHang::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    ListContent = engine::RequireNode(n, "ListContent");
    gridLSTop = engine::RequireNode(n, "ListContent/gridLSTop");
    toggleDaiGia = engine::RequireChild<ui::Toggle>(n, "toggleDaiGia", "Toggle");
    toggDoi = engine::RequireChild<ui::Toggle>(n, "toggDoi", "Toggle");
    if (toggleDaiGia)
        toggleDaiGia->onChange.Add([this](bool on) {
            if (on && !settingTabs_) ClickLayDSDaiGia();
        });
    if (toggDoi)
        toggDoi->onChange.Add([this](bool on) {
            if (on && !settingTabs_) ClickLayDSDoiThuong();
        });
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnBack", "Button"))
        b->onClick.Add([this] { clickBack(); });
}

void Panel_DSXepHang::OnEnable() {
    const auto& config = core::SaveData::GetInstance().clientConfig;
    const bool exchange = config && config->BatTatConfig.BatTatDoiThuong;
    for (ui::Toggle* tab : {toggleDaiGia, toggDoi})
        if (tab) tab->node().SetActive(exchange);
}

void Panel_DSXepHang::SetKieuXh(int32_t kind) {
    if (kind != 0 && kind != 1) {
        engine::log::Warn("rankings: no ranking of kind {}; the kind stays {}", kind,
                          static_cast<int>(KieuXH_));
        return;
    }
    KieuXH_ = static_cast<KieuXepHang>(kind);
}

void Panel_DSXepHang::ClickLayDSDoiThuong() {
    Ask(KieuXepHang::Doi);
}

void Panel_DSXepHang::ClickLayDSDaiGia() {
    Ask(KieuXepHang::TienGold);
}

void Panel_DSXepHang::Ask(KieuXepHang kind) {
    KieuXH_ = kind;
    ShowLoadingData();
    net::SendToServer::XemXepHang(static_cast<uint8_t>(kind));
}

void Panel_DSXepHang::SetTabs() {
    settingTabs_ = true;
    if (toggDoi) toggDoi->Set(KieuXH_ == KieuXepHang::Doi);
    if (toggleDaiGia) toggleDaiGia->Set(KieuXH_ == KieuXepHang::TienGold);
    settingTabs_ = false;
}

std::vector<ItemXepHang*> Panel_DSXepHang::Items() const {
    return LiveRows<ItemXepHang>(listitem);
}

void Panel_DSXepHang::ThietLapDSXepHang(const core::Response& response) {
    Bind();
    SetTabs();
    const linklib::Params& p = response.parameters;
    const auto names = p.GetArray<std::string>(3);
    const auto links = Companion<std::string>(p, 2, names.size(), "rankings");
    const auto scores = Companion<int64_t>(p, 4, names.size(), "rankings");

    if (gridLSTop) core::Tool::DestroyAllChild(*gridLSTop);
    avatars_.Reset();
    listitem.clear();
    auto* view = ListContent ? ListContent->GetComponent<ui::ScrollView>() : nullptr;
    for (size_t i = 0; i < names.size() && gridLSTop; ++i) {
        auto* item = AddRow<ItemXepHang>(*gridLSTop, "ItemXepHang", {0, 0, 0});
        if (!item) break;
        item->SetContent(static_cast<int32_t>(i + 1), links[i], names[i], scores[i]);
        if (item->anhavatar) avatars_.Show(*item->anhavatar, links[i]);
        listitem.emplace_back(&item->node());
    }
    if (view) view->ResetPosition();
    if (auto* grid = gridLSTop ? gridLSTop->GetComponent<ui::Grid>() : nullptr) {
        grid->SetEnabled(true);
        grid->RepositionLater();
    }
    avatars_.Start();
    node().SetActive(true);
    ShowLoading(false);
}

void Panel_DSXepHang::clickBack() {
    node().SetActive(false);
}

void Panel_DSXepHang::OnDisable() {
    avatars_.Reset();
    DestroyWhenHidden(node());
}

}  // namespace social
