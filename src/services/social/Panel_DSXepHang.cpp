/*
 * Asks for one of two rankings and shows the answer in a scrolling list that reuses its rows. A
 * tab goes through Ask, which remembers the kind and sends the request; ThietLapDSXepHang then
 * copies the answer into entries_, and the list's callback fills rows from there as they come into
 * view. Avatars run through one queue that is reset with each new answer and when the panel is
 * hidden. Hiding also empties the list and the entries.
 */
#include "services/social/Panel_DSXepHang.h"

#include "core/app/ClientConfig.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "services/social/ItemTop.h"
#include "services/social/ItemXepHang.h"
#include "services/social/Panel_ThongTinTop.h"
#include "services/social/SocialParts.h"

namespace social {

// The row classes have no Register of their own, so they are registered here together with the
// panel.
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
            // SetTabs also changes the toggles; without the flag, showing an answer would send the
            // request for it again.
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
    // With no configuration loaded yet, both tabs stay hidden.
    const bool exchange = config && config->BatTatConfig.BatTatDoiThuong;
    for (ui::Toggle* tab : {toggleDaiGia, toggDoi})
        if (tab) tab->node().SetActive(exchange);
}

void Panel_DSXepHang::SetKieuXh(int32_t kind) {
    // Checked before the cast, so that KieuXH_ holds only a kind the tabs know. The call sends
    // nothing; the tabs follow at the next answer.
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
    // Stored before the request goes out, because SetTabs marks the tab from it when the answer
    // arrives.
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

// Holds only the rows the list shows at the moment, not one for each entry.
std::vector<ItemXepHang*> Panel_DSXepHang::Items() const {
    std::vector<ItemXepHang*> items;
    if (auto* list = ListContent ? ListContent->GetComponent<ui::RecyclingList>() : nullptr)
        for (const auto& shown : list->ShownRows())
            if (auto* item = shown.row->GetComponent<ItemXepHang>()) items.push_back(item);
    return items;
}

// Gives null when the scroll view or the grid is missing; the caller then skips the rows but still
// opens the panel.
ui::RecyclingList* Panel_DSXepHang::List() {
    auto* view = ListContent ? ListContent->GetComponent<ui::ScrollView>() : nullptr;
    if (!view || !gridLSTop) return nullptr;
    ui::RecyclingList& list = ui::RecyclingList::Of(*view);
    list.SetRows("ItemXepHang", kRowStep);
    return &list;
}

// Takes a snapshot of the rows shown at the time of the call; scrolling does not update it.
void Panel_DSXepHang::NoteShownRows() {
    listitem.clear();
    if (auto* list = ListContent ? ListContent->GetComponent<ui::RecyclingList>() : nullptr)
        for (const auto& shown : list->ShownRows()) listitem.emplace_back(shown.row);
}

void Panel_DSXepHang::ThietLapDSXepHang(const core::Response& response) {
    // The answer may come before the panel has woken, so the parts are bound here too.
    Bind();
    SetTabs();
    const linklib::Params& p = response.parameters;
    // The names decide how many entries there are; links and scores are read at the same
    // positions, hence the size passed to Companion.
    const auto names = p.GetArray<std::string>(3);
    const auto links = Companion<std::string>(p, 2, names.size(), "rankings");
    const auto scores = Companion<int64_t>(p, 4, names.size(), "rankings");

    avatars_.Reset();
    entries_.clear();
    entries_.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) entries_.push_back({links[i], names[i], scores[i]});
    if (auto* list = List()) {
        auto* view = ListContent->GetComponent<ui::ScrollView>();
        // To the top first, so that the rows made are the top ones; again once the list spans these entries.
        view->ResetPosition();
        // A row's avatar follows the entry it shows: the queue drops what a refilled row still waited for.
        list->Show(entries_.size(), [this](engine::Node& row, size_t i) {
            auto* item = row.GetComponent<ItemXepHang>();
            // The list keeps this callback for later scrolling, so the index is checked against
            // the entries as they are then.
            if (!item || i >= entries_.size()) return;
            const Entry& e = entries_[i];
            // Places count from 1: entry 0 is place 1 and gets a cup, entry 3 is place 4 and gets
            // a number.
            item->SetContent(static_cast<int32_t>(i + 1), e.link, e.name, e.score);
            if (item->anhavatar) avatars_.Show(*item->anhavatar, e.link, e.name);
        });
        view->ResetPosition();
    }
    NoteShownRows();
    // Started once the first rows have queued their avatars.
    avatars_.Start();
    node().SetActive(true);
    ShowLoading(false);
}

void Panel_DSXepHang::clickBack() {
    // Switching the node off leads to OnDisable, where the cleaning up is done.
    node().SetActive(false);
}

void Panel_DSXepHang::OnDisable() {
    // The queue is dropped before the rows it would draw into, and the list is cleared before the
    // entries its callback reads.
    avatars_.Reset();
    if (auto* list = ListContent ? ListContent->GetComponent<ui::RecyclingList>() : nullptr) list->Clear();
    entries_.clear();
    listitem.clear();
    DestroyWhenHidden(node());
}

}  // namespace social
