/*
 * Switches the shop panel between three views (payment methods, prices of one method, store
 * products) and fills the first two with items. OnEnable picks the starting view and, for the
 * payment methods, asks the server for the list; IntPayment builds an item per title. A tap on a
 * method comes back through ShowPrices, which keeps its id in idPayment and calls IntPrice. Both
 * builders replace the old children and leave the grid layout to a delayed routine. Awake has to
 * bind the parts first, as the view methods pass over null ones.
 */
#include "services/shop/Panel_BuyCoins.h"

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SupportPage.h"
#include "core/app/Tool.h"
#include "core/identity/CheckJavaClass.h"
#include "core/popups/PopupController.h"
#include "core/popups/TopUpResult.h"
#include "core/ports/HallPanels.h"
#include "core/records/SharedRecords.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "services/shop/ItemPayMent.h"
#include "services/shop/Item_PriceBuyCoin.h"

namespace shop {

namespace {
void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
void ShowLoading(bool show) {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(show);
}
// Element i of a method's array, or the default past its end: the arrays come from the server.
template <class T>
T At(const std::vector<T>& list, size_t i) {
    // With three values and a single bonus, elements 1 and 2 get a bonus of 0. The result is a
    // copy, so the default can be returned as well.
    return i < list.size() ? list[i] : T{};
}
// The same rule for a table with one row per method: a missing row becomes an empty list, and a
// method whose value row is empty shows no prices.
template <class T>
std::vector<T> Row(const std::vector<std::vector<T>>& table, size_t i) {
    return i < table.size() ? table[i] : std::vector<T>{};
}
}  // namespace

void Panel_BuyCoins::Register() {
    engine::ComponentFactory::Register<Panel_BuyCoins>("Panel_BuyCoins");
}

void Panel_BuyCoins::Awake() {
    // Filled before InitIap runs at the end of Awake, so the product names are there when the
    // store setup starts.
    enumConsumable = {{"Consumable1", "1$"},    {"Consumable2", "2$"},   {"Consumable5", "5$"},
                      {"Consumable10", "10$"},  {"Consumable20", "20$"}, {"Consumable50", "50$"},
                      {"Consumable100", "100$"}};
    // The template is added only when the node has no "Content" child yet. It has to come before
    // FindParts, whose paths all start at that child.
    if (!node().Find("Content")) engine::Resources::Instantiate("PanelShopContent", node());
    FindParts();
    InitIap();
}

void Panel_BuyCoins::FindParts() {
    const engine::Node& self = node();
    using engine::RequireChild;
    using engine::RequireNode;
    contentIap = RequireNode(self, "Content/contentIap");
    contentPayMent = RequireNode(self, "Content/contentPayMent");
    contentMenhGiaNap = RequireNode(self, "Content/contentMenhGiaNap");
    gridPayment = RequireChild<ui::Grid>(self, "Content/contentPayMent/gridPayment", "Grid");
    GridMenhGiaNap = RequireChild<ui::Grid>(self, "Content/contentMenhGiaNap/GridMenhGiaNap", "Grid");
    labelTitle = RequireChild<ui::Label>(self, "Content/labelTitle", "Label");
    labelNonProduct = RequireChild<ui::Label>(self, "Content/contentIap/labelNonProduct", "Label");
    listMuaXu = RequireNode(self, "Content/contentIap/listMuaXu");
    buttonMoNapIap = RequireNode(self, "Content/buttonMoNapIap");
    btnBack = RequireNode(self, "Content/btnBack");
    // This button is the pattern IntPayment clones, so it stays hidden itself and only the copies
    // are switched on.
    SetShown(buttonMoNapIap, false);
    // `self` is captured by reference just for the lookups made while FindParts runs; the stored
    // actions capture the panel instead.
    auto onClick = [&self](const char* path, auto action) {
        if (auto* b = RequireChild<ui::Button>(self, path, "Button")) b->onClick.Add(action);
    };
    onClick("Content/btnBack", [this] { clickBack(); });
    onClick("Content/btnX", [this] { Close(); });
    onClick("Content/btnMessenger", [this] { Messenger(); });
    onClick("Content/btnHuongDan", [this] { ClickHuongDanNap(); });
}

bool Panel_BuyCoins::Shown() const {
    return node().ActiveInHierarchy();
}

bool Panel_BuyCoins::IsCardTopUpOpen() {
    const auto& config = core::SaveData::GetInstance().clientConfig;
    // A missing config counts as 0 rounds, which means no limit. With 20 rounds required, a player
    // with 19 is kept out unless DuDKMoNapThe is set, and one with 20 gets in.
    const int64_t rounds = config ? config->RoundToOpenRedeem : 0;
    return rounds == 0 || core::InfoMain::DuDKMoNapThe || core::InfoMain::TongSoVanChoi >= rounds;
}

void Panel_BuyCoins::OnEnable() {
    core::Tool::LogEventWithParame("PURCHASE", "TotalCoin", std::to_string(core::InfoMain::SoTien));
    const int32_t country = core::CheckJavaClass::GetQuocGiaTheoNhaMang();
    const auto& config = core::SaveData::GetInstance().clientConfig;
    // The null check guards the field read after it. It also means that without a config the store
    // view opens, even though IsCardTopUpOpen alone would answer true.
    if (config && config->BatTatConfig.BatTatNapTheCao && country == 2 && IsCardTopUpOpen()) {
        net::SendToServer::LayPhuongThucNap(core::KieuXemPhuongThucNap::LayDanhSach);
        ShowPaymentMethods();
    } else {
        ClickMoIAP();
        // Has to follow ClickMoIAP, which shows the back button: this path offers no method list
        // to go back to.
        SetShown(btnBack, false);
    }
}

void Panel_BuyCoins::ShowPaymentMethods() {
    SetShown(contentIap, false);
    SetShown(contentPayMent, true);
    SetShown(contentMenhGiaNap, false);
    SetShown(btnBack, false);
    if (labelNonProduct) labelNonProduct->node().SetActive(false);
    if (labelTitle) labelTitle->SetText("PAYMENT");
}

void Panel_BuyCoins::ClickMoIAP() {
    SetShown(contentPayMent, false);
    SetShown(contentIap, true);
    SetShown(btnBack, true);
    SetShown(contentMenhGiaNap, false);
    // The store's own word for its purchases means nothing to a player: the title names the shop.
    if (labelTitle) labelTitle->SetKey("napthe");
    ShowLoading(false);
}

void Panel_BuyCoins::Close() {
    node().SetActive(false);
}

void Panel_BuyCoins::ResetGrid() {
    if (gridPayment) gridPayment->Reposition();
    if (GridMenhGiaNap) GridMenhGiaNap->Reposition();
}

// One routine serves both kinds of list: false arranges the method and price grids, true enables
// the grid of the store list and arranges that one.
engine::Routine Panel_BuyCoins::LayOutLater(double seconds, bool iapList) {
    co_await engine::Wait(seconds);
    if (!iapList) {
        ResetGrid();
    } else if (listMuaXu) {
        if (auto* grid = listMuaXu->GetComponent<ui::Grid>()) {
            grid->SetEnabled(true);
            grid->Reposition();
        }
    }
}

void Panel_BuyCoins::IntPayment(const core::TopUpPackageInfo& m) {
    // No titles means no outside method to offer, so the store view takes over, again with the
    // back button hidden after ClickMoIAP has shown it.
    if (m.Title.empty()) {
        ClickMoIAP();
        SetShown(btnBack, false);
        ShowLoading(false);
        return;
    }
    if (!gridPayment) return;
    engine::Node& grid = gridPayment->node();
    // Items of an earlier answer go first, or the methods would pile up with each call.
    grid.DestroyChildren();
    if (buttonMoNapIap) {
        // The store is always the first method.
        engine::Node* iap = core::Tool::Clone(*buttonMoNapIap, grid, {1, 1, 1}, {0, 0, 0});
        if (iap) {
            iap->SetActive(true);
            if (auto* b = iap->GetComponent<ui::Button>()) b->onClick.Add([this] { ClickMoIAP(); });
        }
    }
    // Title sets the number of methods, and At and Row fill the gaps of shorter lists: with 3
    // titles and 2 icons the third method gets an empty icon name.
    for (size_t i = 0; i < m.Title.size(); ++i) {
        engine::Node* made = engine::Resources::Instantiate("ItemPayMent", grid);
        auto* item = made ? made->GetComponent<ItemPayMent>() : nullptr;
        // A method whose item cannot be made is left out, and the rest still appear.
        if (!item) continue;
        item->shop = this;
        item->Init(m.Title[i], At(m.Icon, i), At(m.Id, i), Row(m.MenhGiaNap, i), Row(m.TenMenhGia, i),
                   Row(m.SoXuNhanThuc, i), Row(m.SoXuNhanFake, i), Row(m.PhanTramBonus, i),
                   Row(m.KieuMenhGia, i), Row(m.IsLucky, i));
    }
    StartRoutine(LayOutLater(kLayoutDelay, false));
    ShowLoading(false);
}

void Panel_BuyCoins::ShowPrices(const ItemPayMent& method) {
    SetShown(contentPayMent, false);
    SetShown(contentMenhGiaNap, true);
    SetShown(btnBack, true);
    if (labelTitle && method.TitPay) labelTitle->SetText(method.TitPay->Text());
    // The price items read this id when tapped, so it has to name the method whose prices are on
    // show.
    idPayment = method.IdPay;
    // The lists are passed by reference straight out of the method item. That works because
    // IntPrice clears only the price grid, while the grid holding the method item is merely
    // hidden.
    IntPrice(method.MenhGiaNaps, method.TenMenhGias, method.SoXuNhans, method.SoXuCus, method.PhantramBonus,
             method.LoaiMenhGias, method.Luckys);
}

void Panel_BuyCoins::IntPrice(const std::vector<float>& menhGiaNap,
                              const std::vector<std::string>& tenMenhGia,
                              const std::vector<int64_t>& soXuNhan, const std::vector<int64_t>& soXuCu,
                              const std::vector<int32_t>& phanTramBonus,
                              const std::vector<uint8_t>& kieuMenhGia, const std::vector<bool>& isLucky) {
    // Without the grid there is nowhere to put the prices, and the view stays as ShowPrices left
    // it.
    if (!GridMenhGiaNap) return;
    engine::Node& grid = GridMenhGiaNap->node();
    grid.DestroyChildren();
    for (size_t b = 0; b < menhGiaNap.size(); ++b) {
        engine::Node* made = engine::Resources::Instantiate("ItemMenhGiaNap", grid);
        auto* item = made ? made->GetComponent<Item_PriceBuyCoin>() : nullptr;
        if (!item) continue;
        item->shop = this;
        // The position also numbers the coin picture, and a special item uses up its number:
        // plain, special, plain gives pictures 1 and 3 to the plain ones.
        item->Init(menhGiaNap[b], At(tenMenhGia, b), At(soXuNhan, b), At(soXuCu, b), At(phanTramBonus, b),
                   At(kieuMenhGia, b), At(isLucky, b), static_cast<int>(b));
    }
    StartRoutine(LayOutLater(kLayoutDelay, false));
}

void Panel_BuyCoins::ThongBaoNapThe(int32_t code, int64_t gold, int32_t wheelTurns, int32_t wrongValue,
                                    bool pending) {
    // The result popup's return value decides whether the shop closes; on false the panel stays
    // open.
    if (core::ShowTopUpResult(code, gold, wheelTurns, wrongValue, pending)) Close();
}

void Panel_BuyCoins::Messenger() {
    // The hook may be unset, and calling an empty function would throw; an unset hook counts as
    // the exchange being closed.
    const bool exchangeOpen = core::PopupController::checkConfig && core::PopupController::checkConfig();
    core::OpenSupportConversation(core::SupportPage(exchangeOpen, core::kPopupFallbackSupportPage));
}

void Panel_BuyCoins::ClickHuongDanNap() {
    // Without a current hall screen the tap does nothing.
    if (auto* hall = core::HallScreenPort::Current()) hall->OpenHuongDanNap();
}

// Giving the text also shows the label; ShowPaymentMethods hides it again.
void Panel_BuyCoins::SetNoProductText(const std::string& text) {
    if (!labelNonProduct) return;
    labelNonProduct->SetText(text);
    labelNonProduct->node().SetActive(true);
}

}  // namespace shop
