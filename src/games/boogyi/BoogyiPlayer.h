// The seat of one Boogyi player: five cards as a row of three under a row of two, the hand's kind on the
// point plate or the special plate, the win or loss multiplier, the arranging text and animation, and for
// the own seat the request to arrange again. The seat computes no kind and no multiplier: the server's are
// shown as they come.
//
//   seat.SetDataPlayer(uid, "Ann", 5000, bet, TrangThaiNguoiChoi::DangChoi, "7", 2);
//   seat.SetCards({4, 17, 30}, {41, 50}, false);     // face up; the table sends backs for other players
//   seat.SetkieuBai(KieuBaiBoogyi::Ngau7);
//   seat.SetHeSo(2, seat.ViTriClient);
//
// Parts, found by name under the seat (each may be missing): "labai" (holder of the card objects
// "LaBai0".."LaBai4", each a CardScript), "nendiem" (Sprite; its parent is the plate's holder placed per
// client seat), "lblDiem", "lblKieuBai", "lblTrangThaiXep", "LblHeSo" (Labels), "sprnenkieubai" (Sprite),
// "NenDacBiet", "Anim" (core::SkeletonAnimation with the clips "dangxepboogi" and "XepXongBoogyi").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/Class_LaBai.h"
#include "games/boogyi/KieuBaiBoogyi.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/BasePlayer.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui
namespace table {
class CardScript;
}

namespace boogyi {

class BoogyiPlayer : public table::BasePlayer {
  public:
    static constexpr int kCardCount = 5;
    static constexpr int kClientSeats = 7;
    static constexpr const char* kArrangingClip = "dangxepboogi";
    static constexpr const char* kArrangedClip = "XepXongBoogyi";
    static constexpr const char* kPointPlate = "nen-diem-thang";
    inline static const engine::Vec3 kOtherScale{0.8f, 0.8f, 0};
    inline static const engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    inline static const engine::Color kBlack{0, 0, 0, 1};
    // The toolkit's labels draw no gradient: the arranging text takes the lower colour.
    inline static const engine::Color kArrangingColour{1, 121.0f / 255.0f, 0, 1};
    inline static const engine::Color kArrangedColour{0, 1, 0, 1};

    static constexpr std::array<engine::Vec3, kClientSeats> _poslblKieuBai{{{160, -105, 0},
                                                                            {160, -105, 0},
                                                                            {160, -105, 0},
                                                                            {160, -105, 0},
                                                                            {-160, -105, 0},
                                                                            {-160, -105, 0},
                                                                            {-160, -105, 0}}};
    static constexpr std::array<engine::Vec3, 3> _posCards1{{{-40, 0, 0}, {0, 0, 0}, {40, 0, 0}}};
    static constexpr std::array<engine::Vec3, 2> _posCards2{{{-20, 60, 0}, {20, 60, 0}}};
    static constexpr engine::Vec3 kHeSoLeft{65, 185, 0};     // client seats 0 to 3
    static constexpr engine::Vec3 kHeSoRight{-120, 185, 0};  // client seats 4 to 6

    BoogyiPlayer() = default;
    std::unique_ptr<engine::Component> Clone() const override;

    // ---- parts
    ui::Label* lblDiem = nullptr;
    ui::Sprite* nendiem = nullptr;
    ui::Label* lblKieuBai = nullptr;
    ui::Sprite* sprnenkieubai = nullptr;
    engine::Node* NenDacBiet = nullptr;
    ui::Label* lblTrangThaiXep = nullptr;
    ui::Label* LblHeSo = nullptr;
    core::SkeletonAnimation* Anim = nullptr;

    // ---- cards: the seat's five card objects, the group of three (objects 0 to 2) and of two (3, 4), and
    // the records of the cards each group shows (shorter than its slots when the server sent fewer).
    std::vector<table::CardScript*> ListCardItems;
    std::vector<table::CardScript*> _listItemLaBai1;
    std::vector<table::CardScript*> _listItemLaBai2;
    std::vector<core::Class_LaBai> _listClassLaBai1;
    std::vector<core::Class_LaBai> _listClassLaBai2;
    bool _clonedcard = false;

    void SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                       TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) override;
    // The seat as a fresh round finds it: nothing shown but the player; the card reveals still waiting stop.
    void ResetAll();
    // Hides the cards and forgets them; the card reveals still waiting stop.
    void DeleteCards();
    void DisableAllCard();
    void SetLaiViTriVaDepth();
    // Lays the two groups out (ids of the poker numbering). A longer group fills the slots there are; a
    // shorter one leaves backs in its empty slots; an id outside the deck shows a back.
    void SetCards(const std::vector<int32_t>& group1, const std::vector<int32_t>& group2, bool faceDown);
    // Shows card object `index` (0 to 4) at its slot after `delay` seconds.
    void HieuUngHienBaiThu(int32_t index, float delay);

    void SetkieuBai(KieuBaiBoogyi kind);
    static std::string StringKieuBaiBoogyi(KieuBaiBoogyi kind) { return boogyi::StringKieuBaiBoogyi(kind); }
    void ActiveNenDiem(bool active);
    // 1 and -1 show nothing; otherwise "x" and the size, yellow for a win, black for a loss.
    void SetHeSo(int32_t multiplier, int32_t clientSeat);
    void SetDangXepBai(bool arranging);
    // The own seat asks to arrange again, sending the groups as they stand (0 for a slot without a card).
    void ClickXepLaiBai();

    // Which of two overlapping cards lies on top, for the animations (cards 1 to 5: the three, the two).
    void doiBaBon() { Depths(3, 4, 4, 0); }
    void doiBonBa() { Depths(4, 4, 3, 0); }
    void doiBonMot() { Depths(4, 2, 1, 0); }
    void doiMotBon() { Depths(1, 2, 4, 0); }
    void doiNamHai() { Depths(5, 3, 2, 1); }
    void doiHaiNam() { Depths(2, 3, 5, 1); }
    void doiNamBa() { Depths(5, 4, 3, 3); }
    void doiBaHai() { Depths(3, 4, 2, 3); }

  protected:
    BoogyiPlayer(const BoogyiPlayer& other);
    void Awake() override;

  private:
    void FindMyParts();
    void BuildCardLists();
    bool HasCardLists() const { return _clonedcard; }
    // Card n of 1 to 5; null when the seat lacks it.
    table::CardScript* Slot(int n) const;
    void Depths(int first, int firstDepth, int second, int secondDepth);
    void LayGroup(const std::vector<int32_t>& ids, const std::vector<table::CardScript*>& items,
                  std::vector<core::Class_LaBai>& records, int depthFrom, const engine::Vec3* places,
                  bool faceDown, int group);
    void StopReveals();
    engine::Routine HienBaiThu(int32_t index, float delay);

    std::vector<engine::RoutineHandle> reveals_;
    bool myPartsFound_ = false;
};

}  // namespace boogyi
