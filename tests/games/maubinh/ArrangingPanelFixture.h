// An arranging panel from its template on the game link to a loopback server that records every request,
// driven by the platform's pointer on the manual clock, with a recording ChiAt table.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/app/InfoMain.h"
#include "games/maubinh/ArrangeMauBinhChiAtController.h"
#include "games/maubinh/DeviceVibration.h"
#include "games/maubinh/MauBinhChiAtBoard.h"
#include "games/maubinh/RegisterMauBinh.h"
#include "games/maubinh/XepBaiMauBinhController.h"
#include "net/LinkTestFixture.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFixture.h"
#include "table/CardDragDrop.h"
#include "table/CardScript.h"

namespace maubinh_test {

using maubinh::KieuToiTrangMauBinh;
using Ids = std::vector<int32_t>;

// A card id in the poker numbering from its rank ("A23456789TJQK") and suit ("scdh": spade, club,
// diamond, heart): the two of spades is 0, the ace of hearts 51.
inline int32_t Id(const char* card) {
    const std::string ranks = "23456789TJQKA", suits = "scdh";
    return static_cast<int32_t>(4 * ranks.find(card[0]) + suits.find(card[1]));
}
inline Ids Cards(std::initializer_list<const char*> cards) {
    Ids ids;
    for (const char* c : cards) ids.push_back(Id(c));
    return ids;
}

// The ChiAt table as the panel meets it: every call in order, the own seat's kind.
struct RecordingBoard : maubinh::MauBinhChiAtBoard {
    struct Offer {
        bool show;
        std::string text;
        KieuToiTrangMauBinh kind;
        bool operator==(const Offer&) const = default;
    };
    KieuToiTrangMauBinh serverKind = KieuToiTrangMauBinh::None;
    std::vector<Offer> offers;
    std::vector<std::pair<int32_t, KieuToiTrangMauBinh>> seatKinds;
    bool hasSeat = true;

    KieuToiTrangMauBinh kieuToiTrang() const override { return serverKind; }
    void ActiveBaoBinh(bool show, const std::string& text, KieuToiTrangMauBinh kind) override {
        offers.push_back({show, text, kind});
    }
    bool SetKieuToiTrangMauBinh(int32_t uid, KieuToiTrangMauBinh kind) override {
        seatKinds.emplace_back(uid, kind);
        // A request of its own marks on the wire when the seat was cleared: the link keeps the order.
        net::SendToServer::XemThietLap();
        return hasSeat;
    }
};

// One arrangement request as the server read it.
struct Arrangement {
    int state = -1;
    std::array<Ids, 3> rows;
    bool operator==(const Arrangement&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Arrangement& a) {
    os << "{state " << a.state;
    for (const auto& row : a.rows) {
        os << " [";
        for (int32_t id : row) os << id << ' ';
        os << ']';
    }
    return os << '}';
}

class ArrangingPanelFixture : public link_test::LinkTestFixture {
  protected:
    static constexpr int32_t kMe = 42;
    static constexpr int kArrange = 73;
    maubinh::XepBaiMauBinhController* panel = nullptr;
    RecordingBoard board;

    // The front, middle and back row of an arrangement in order: 9 high, a pair of kings, three aces.
    const Ids kFront = Cards({"2s", "5c", "9d"});
    const Ids kMiddle = Cards({"Ks", "Kc", "4d", "6h", "8s"});
    const Ids kBack = Cards({"As", "Ac", "Ad", "Jh", "Qh"});

    void SetUp() override {
        LinkTestFixture::SetUp();
        ConnectGame();
        maubinh::RegisterMauBinhComponents();
        core::InfoMain::Uid = kMe;
        core::InfoMain::Chedorung = true;
        maubinh::DeviceVibration::ResetCount();
    }
    void TearDown() override {
        core::InfoMain::Chedorung = false;
        LinkTestFixture::TearDown();
    }

    // The plain panel, or the ChiAt one with the recording table set (unless `withBoard` is false).
    void Make(bool chiAt = false, bool withBoard = true) {
        engine::Node* made = engine::Resources::Instantiate(
            chiAt ? "Panel_XepBaiMauBinhChiAt" : "Panel_XepBaiMauBinh", Top("MainGame"));
        ASSERT_NE(made, nullptr);
        panel = made->GetComponent<maubinh::XepBaiMauBinhController>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->Variant() == maubinh::MauBinhVariant::ChiAt, chiAt);
        if (chiAt && withBoard) panel->Board = &board;
        Step();
    }
    void Fill(const Ids& front, const Ids& middle, const Ids& back) {
        panel->SetCard3Chi(front, middle, back);
    }
    void FillInOrder() { Fill(kFront, kMiddle, kBack); }

    ui::InputSystem& input() { return ui::InputSystem::For(engine); }
    table::CardDragDrop& Card(int row, int slot) {
        auto* script =
            panel->_cardGroupItems.at(static_cast<size_t>(row)).at(static_cast<size_t>(slot)).Get();
        return *script->node().GetComponent<table::CardDragDrop>();
    }
    static engine::Vec2 At(const table::CardDragDrop& c) {
        const engine::Vec3 w = c.node().WorldPosition();
        return {w.x, w.y};
    }
    static ui::Sprite& Face(const table::CardDragDrop& c) { return *c.node().GetComponent<ui::Sprite>(); }
    void Tap(engine::Vec2 at) { ui_test::Tap(input(), at); }
    void Drag(engine::Vec2 from, engine::Vec2 to) { ui_test::Drag(input(), from, to); }
    // A place on the panel's background between the front and the middle row, left of every card.
    engine::Vec2 Background() const {
        const engine::Vec3 w = panel->node().WorldPosition();
        return {w.x - 450, w.y + 115};
    }

    // The slot position of (row, slot) as the table lays the rows out.
    static engine::Vec3 SlotAt(int row, int slot) {
        const float y = row == 0 ? 210.0f : row == 1 ? 20.0f : -170.0f;
        return {-280.0f + 140.0f * static_cast<float>(slot), y, 0};
    }
    // The ids of each row as the panel's lists hold them.
    std::array<Ids, 3> Rows() const {
        std::array<Ids, 3> rows;
        for (size_t r = 0; r < 3; ++r)
            for (const auto& c : panel->_CcardGroup[r]) rows[r].push_back(c->Value);
        return rows;
    }

    static Arrangement Read(const linklib::ServerRequest& r) {
        Arrangement a;
        a.state = r.parameters.TryGet<uint8_t>(2).value_or(255);
        for (uint8_t k = 3; k <= 5; ++k)
            a.rows[k - 3] = r.parameters.TryGet<std::vector<int32_t>>(k).value_or(Ids{});
        return a;
    }
    // Every arrangement the server has received once `atLeast` of them arrived.
    std::vector<Arrangement> Arrangements(size_t atLeast) {
        PumpUntil([&] { return game.WithCode(kArrange).size() >= atLeast; });
        std::vector<Arrangement> out;
        for (const auto& r : game.WithCode(kArrange)) out.push_back(Read(r));
        return out;
    }
    // A short while for anything sent to arrive: what arrived is all that was sent.
    std::vector<Arrangement> AllArrangements() {
        PumpFor(0.5);
        return Arrangements(0);
    }
};

}  // namespace maubinh_test
