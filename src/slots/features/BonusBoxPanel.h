// What the slot themes' box bonus rounds share: the three screens (introduction, boxes, summary) and their
// buttons, the flight of a found prize to its counter, the gold counter, the closed boxes walked by their
// ids at the end, the bitmap total of the summary, and the collect that hands the server's amount to the
// slot machine once. Each round (god of wealth, monkey king, fruit) adds its own boxes and answers.
//
// The panel's parts come from its template (property "layout"), made under the panel the first time it is
// used; found by name: buoc1, buoc2, buoc3, goNhanTien, mask, BtnBatDau, BtnQuayLaiGame, lblTienThang,
// lblTienThangCuoi, lblTBKQ, tienDiChuyen, and the buttons BtnBatDau, btnInfo, BtnQuayLaiGame,
// btnNhanTienBuoc3 and btnNhan.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/SlotRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "slots/machine/SlotFeaturePanels.h"

namespace engine {
class AudioSource;
}
namespace linklib {
class Params;
}
namespace ui {
class Label;
}

namespace slots {

// A part of a bonus panel or box found by name below it (null when the template lacks it).
template <class T>
T* BonusPart(const engine::Node& self, std::string_view name) {
    engine::Node* n = self.FindDeep(name);
    return n ? n->GetComponent<T>() : nullptr;
}
// A sound part; it plays the clip of its own name unless the template names one.
engine::AudioSource* BonusSound(const engine::Node& self, std::string_view name);
void PlayIfThere(engine::AudioSource* sound);
// Shows a skeletal effect and plays it again from its start.
void RestartEffect(engine::Node* effect);

class BonusBoxPanel : public engine::Component, public SlotBonusPanel {
  public:
    void ReadProperties(const nlohmann::json& properties) override;

    engine::Node *buoc1 = nullptr, *buoc2 = nullptr, *buoc3 = nullptr, *goNhanTien = nullptr, *mask = nullptr;
    engine::Node *BtnBatDau = nullptr, *BtnQuayLaiGame = nullptr, *tienDiChuyen = nullptr;
    ui::Label *lblTienThang = nullptr, *lblTienThangCuoi = nullptr, *lblTBKQ = nullptr;

    int64_t tweenMoney = 0;
    int32_t heSo = 0;
    std::vector<int32_t> dsidconlai;
    std::vector<int64_t> dsgoldconlai;
    int64_t sogoldthang = 0;
    int64_t tongsogoldthang = 0;
    int64_t sogoldmo = 0;
    int64_t tonggoldluot = 0;
    core::KieuWin kieuWin = core::KieuWin::None;
    engine::RoutineHandle hieuungmo;

    void ClickBatDau();
    void OpenInfo();
    void QuayLaiGame();
    // Both collect buttons hand the same amount: the one the server named for the collect
    // (`tonggoldluot`), or the bonus's total when the end answer named none.
    void ClickNhanTienBuoc3();
    void ClickNhan();
    // What the collect hands to the slot machine.
    int64_t CollectAmount() const;

    // The openings of the other themes' rounds reach this panel only by a mistake: logged.
    void ThietLapGame(int32_t boxes, int32_t multiplier) override;
    void SetupGame(int32_t boxes, int32_t multiplier) override;
    void SetupGame(int32_t multiplier) override;

  protected:
    explicit BonusBoxPanel(std::string_view name) : name_(name) {}
    // A fresh panel of the same kind made from the same template.
    template <class P>
    std::unique_ptr<engine::Component> CloneAs() const {
        auto copy = std::make_unique<P>();
        copy->layout_ = layout_;
        return copy;
    }

    // Makes the parts once, then the round's own (BindOwn).
    void Bind();
    virtual void BindOwn() {}
    void Awake() override { Bind(); }
    void OnEnable() override;

    // A new bonus or a rebuilt one: nothing collected yet, no amount named, no boxes left to show.
    void NewRound();
    // Shows the panel (closing the slot screen's rules panel).
    void ShowPanel();
    // A box the server refused: the player is told for a second, and nothing else changes.
    static bool Accepted(bool accepted);
    // The end answer's amount for the collect, when it names one.
    void ReadCollectAmount(const linklib::Params& answer, uint8_t key);

    enum class AfterFlight { Hide, Destroy };
    // A hidden copy of `what` under `parent` at the world position `at` (null when either is missing).
    static engine::Node* MakeFlyer(const engine::Node* what, engine::Node* parent, engine::Vec3 at);
    // After `delay` the flyer shows (`shown` runs) and moves in world space to `to` in 1 s; on arrival it is
    // hidden or destroyed and `arrived` runs.
    void Fly(engine::Node* flyer, engine::Vec3 to, double delay, AfterFlight after,
             std::function<void()> shown, std::function<void()> arrived);
    // Counts the gold counter from what it shows to `target` in 1 s.
    void TweenMoneyTo(int64_t target);
    // The summary screen: the total in the bitmap font, the gold found and the multiplier.
    void ShowSummary(int64_t goldBeforeMultiplier);

    // Walks the entries of a list of box ids that its companions also reach; a shorter companion ends the
    // walk there, with a log line.
    void WalkIds(std::string_view what, size_t ids, std::initializer_list<size_t> companions,
                 const std::function<void(size_t)>& each) const;
    void Warn(std::string_view what) const;
    // False, with a log line, for a reconnect that names more boxes than the board holds: each box is a
    // node, and a count off the board would be built box by box however large it is.
    bool ReconnectFits(int32_t boxes, int32_t board) const;

  private:
    engine::Routine FlightAfter(engine::Ref<engine::Node> flyer, engine::Vec3 to, double delay,
                                AfterFlight after, std::function<void()> shown,
                                std::function<void()> arrived);
    void Collect();

    std::string name_;
    std::string layout_;
    bool bound_ = false;
    bool collected_ = false;
    bool collectNamed_ = false;
    engine::Tween count_;
};

}  // namespace slots
