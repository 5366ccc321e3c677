/*
 * Fills the rules panel and turns its pages. Showing it binds the named parts, builds the pay rows
 * if that has not been done and sets the bar back to 0. The bar's value is the sole record of the
 * open page: the two buttons only add or subtract a step, and ShowPageMarks, run on showing and
 * every frame, derives the lights and page objects from it. Data::CurrentGameID picks between the
 * two page layouts, so the step and the marks must both follow FourPages.
 */
#include "slots/features/Panel_RuleSlot.h"

#include <fmt/format.h>

#include "core/records/DataJackPotSlot.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"

namespace slots {

using Data = core::DataJackPotSlot;

namespace {
constexpr const char* kRowTemplate = "ItemPayTable";
constexpr float kStepOfFour = 0.33f;
constexpr float kStepOfThree = 0.5f;

template <class T>
T* PartOf(const engine::Node& self, std::string_view name) {
    engine::Node* n = self.FindDeep(name);
    return n ? n->GetComponent<T>() : nullptr;
}
bool FourPages() {
    return Data::CurrentGameID == core::EnumGameId::GSlotTayDuKy;
}
}  // namespace

// The copy starts empty and unbound: node pointers and built rows belong to this panel, so the
// copy finds its own parts in Bind.
std::unique_ptr<engine::Component> Panel_RuleSlot::Clone() const {
    return std::make_unique<Panel_RuleSlot>();
}

// Both numbers are coloured. The second colour tag is left open, so the free spins words take that
// colour too.
std::string Panel_RuleSlot::PayRowText(int32_t count, int32_t reward, core::KieuHeSo kind) {
    return fmt::format("[FFED51FF]{}[-] - x[FFED51FF]{} {}", count, reward,
                       kind == core::KieuHeSo::FreeSpins ? " Free Spins" : "");
}

void Panel_RuleSlot::Awake() {
    Bind();
    cloned = false;
    if (progress) progress->SetValue(0);
}

// Runs its body once, from Awake or OnEnable, whichever comes first; a second pass would add each
// click handler twice and a press would move two pages.
void Panel_RuleSlot::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    for (int symbol = 0; symbol <= static_cast<int>(core::SlotSymbol::L6); ++symbol)
        if (engine::Node* grid = self.FindDeep(fmt::format("grid{}", symbol))) listGrid[symbol] = grid;
    lightTrai = self.FindDeep("lightTrai");
    lightPhai = self.FindDeep("lightPhai");
    progress = PartOf<ui::ProgressBar>(self, "progress");
    for (size_t i = 0; i < items.size(); ++i) items[i] = self.FindDeep(fmt::format("item{}", i + 1));
    lblDKBonus = PartOf<ui::Label>(self, "lblDKBonus");
    lblSLDKBonus = PartOf<ui::Label>(self, "lblSLDKBonus");
    const std::pair<const char*, void (Panel_RuleSlot::*)()> buttons[] = {
        {"btnPhai", &Panel_RuleSlot::ClickPhai},
        {"btnTrai", &Panel_RuleSlot::ClickTrai},
        {"btnQuayLaiGame", &Panel_RuleSlot::ClickQuayLaiGame}};
    for (const auto& [name, handler] : buttons)
        if (auto* b = PartOf<ui::Button>(self, name)) b->onClick.Add([this, h = handler] { (this->*h)(); });
}

void Panel_RuleSlot::OnEnable() {
    Bind();
    if (!cloned) BuildRows();
    if (lblDKBonus && lblSLDKBonus && FourPages()) {
        const std::string need = std::to_string(Data::TongDieuKienChoiBonus);
        lblSLDKBonus->SetText(need + "/" + need);
        lblDKBonus->SetText(
            ui::Localization::FormatArgs(ui::Localization::Get("lbldieukienbonustayduky"), {need}));
    }
    // Each showing starts on the first page, and the marks are set at once instead of waiting for
    // the next Update.
    if (progress) progress->SetValue(0);
    ShowPageMarks();
}

// Row j pairs NumberSymbol[j] with NumberBonus[j]; a count with no matching bonus shows a reward
// of 0. A symbol without a grid is skipped.
void Panel_RuleSlot::BuildRows() {
    for (const core::ItemPayTable& p : Data::ListItemPayTable) {
        const auto it = listGrid.find(static_cast<int>(p.Symbol));
        if (it == listGrid.end()) continue;
        engine::Node& grid = *it->second;
        for (size_t j = 0; j < p.NumberSymbol.size(); ++j) {
            const int32_t reward = j < p.NumberBonus.size() ? p.NumberBonus[j] : 0;
            engine::Node* row = engine::Resources::Instantiate(kRowTemplate, grid);
            auto* label = row ? row->GetComponent<ui::Label>() : nullptr;
            if (!label) {
                engine::log::Warn("rules panel: no pay row template \"{}\"", kRowTemplate);
                // Leaves cloned false, so the next showing tries the build again.
                return;
            }
            label->SetText(PayRowText(p.NumberSymbol[j], reward, p.HeSo));
        }
        if (auto* layout = grid.GetComponent<ui::Layout>()) layout->Reposition();
    }
    cloned = true;
}

float Panel_RuleSlot::PageStep() const {
    return FourPages() ? kStepOfFour : kStepOfThree;
}

void Panel_RuleSlot::ClickPhai() {
    if (progress) progress->SetValue(progress->Value() + PageStep());
}

void Panel_RuleSlot::ClickTrai() {
    if (progress) progress->SetValue(progress->Value() - PageStep());
}

void Panel_RuleSlot::ClickQuayLaiGame() {
    node().SetActive(false);
}

void Panel_RuleSlot::Update() {
    ShowPageMarks();
}

void Panel_RuleSlot::Set(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}

// Takes the one-based numbers of the part names, both ends included; they must lie within 1 to 10,
// as the array is not checked.
void Panel_RuleSlot::SetItems(int first, int last, bool on) {
    for (int i = first; i <= last; ++i) Set(items[static_cast<size_t>(i - 1)], on);
}

void Panel_RuleSlot::ShowPageMarks() {
    if (!progress) return;
    if (FourPages()) {
        ShowPageOfFour();
        return;
    }
    // The blocks overlap and their order matters. At 0.5 only the first applies and both lights
    // are on; at 1 the first lights both and the last then turns the right one off.
    const float value = progress->Value();
    if (value > 0.1f) {
        Set(lightTrai, true);
        Set(lightPhai, true);
        ShowFirstPageItems(false);
    }
    if (value < 0.1f) {
        Set(lightTrai, false);
        Set(lightPhai, true);
        ShowFirstPageItems(true);
    }
    if (value > 0.9f) {
        Set(lightTrai, true);
        Set(lightPhai, false);
        ShowFirstPageItems(false);
    }
}

// From 0, steps of 0.33 give 0.33 (items 3 to 7), 0.66 (items 8 to 10) and 0.99, which is set to 1
// (no items). Going back gives 0.67, 0.34 and 0.01, which is set to 0. Setting the ends exactly
// keeps the steps from drifting out of their ranges. Between ranges, as at 0.2, the marks stay as
// they were.
void Panel_RuleSlot::ShowPageOfFour() {
    const float value = progress->Value();
    if (value > 0.32f && value < 0.6f) {
        Set(lightTrai, true);
        Set(lightPhai, true);
        SetItems(1, 2, false);
        SetItems(3, 7, true);
        SetItems(8, 10, false);
    } else if (value < 0.1f) {
        progress->SetValue(0);
        Set(lightTrai, false);
        Set(lightPhai, true);
        SetItems(1, 2, true);
        SetItems(3, 10, false);
    } else if (value > 0.6f && value < 0.9f) {
        Set(lightTrai, true);
        Set(lightPhai, true);
        SetItems(1, 7, false);
        SetItems(8, 10, true);
    } else if (value > 0.9f) {
        progress->SetValue(1);
        Set(lightTrai, true);
        Set(lightPhai, false);
        SetItems(1, 10, false);
    }
}

// Switches items 1 to 4 together, and none of them when item1 is absent.
void Panel_RuleSlot::ShowFirstPageItems(bool on) {
    if (!items[0]) return;
    SetItems(1, 3, on);
    Set(items[3], on);
}

}  // namespace slots
