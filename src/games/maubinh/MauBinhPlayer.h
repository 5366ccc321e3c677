// The seat of one player at both Mau Binh tables: the thirteen cards in three rows (the front row of three
// on top, the middle and back rows of five below), whether the player is still arranging, the server's
// comparison replayed row by row (a row opened, its hand named, the rows won or lost), the final results
// (foul, all rows lost, scoop, instant win, the total and the money), and for the own seat the request to
// arrange again. The seat decides nothing: the table hands it every card, kind, count and amount.
//
//   seat.SetDataPlayer(uid, "Ann", 5000, bet, TrangThaiNguoiChoi::DangChoi, "7", 2);
//   seat.SetCards3Chi(front, middle, back, /*faceDown=*/false);
//   seat.MoChiTrongBoBai(2);                  // the back row turns up and grows
//   seat.SetHandType(2, 4, 3, 0);             // "SANH", three rows won, on the win plate
//
// Parts, found by name under the seat (each may be missing): "nendiem" (Sprite), "lblDiem", "lblslChi",
// "lblKieuBai", "lblTongChiKQ", "lblToiTrang", "lblHeSoSapLangThang", "lblHeSoSapLangThua",
// "lblTrangThaiXep" (Labels), "slchi", "goTongChiKQ" (a Sprite on it), "sprnenkieubai" (Sprite),
// "animation" (a ui::ClipPlayer with the clips "ArrangeCardAni" and "XepXongMB"; its events may call the
// depth operations, SetLaiViTriVaDepth and SetLaiThuocTinh by name). The thirteen card objects are the
// CardScripts under "CardsArea", in dealing order: 0 to 4 the back row, 5 to 9 the middle, 10 to 12 the
// front.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/Class_LaBai.h"
#include "games/maubinh/MauBinhSeatLayout.h"
#include "games/maubinh/MauBinhSeatTexts.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/BasePlayer.h"

namespace ui {
class ClipPlayer;
class Label;
class Sprite;
}  // namespace ui
namespace table {
class CardScript;
}

namespace maubinh {

class MauBinhPlayer : public table::BasePlayer {
  public:
    static constexpr const char* kClipArranging = "ArrangeCardAni";
    static constexpr const char* kClipArranged = "XepXongMB";
    inline static const engine::Color kWhite{1, 1, 1, 1};
    inline static const engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    inline static const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    inline static const engine::Color kGreen{0, 1, 0, 1};
    inline static const engine::Color kBlack{0, 0, 0, 1};
    inline static const engine::Color kArrangingOrange{1, 0.4745098f, 0, 1};
    inline static const engine::Color kDimmed{0.37f, 0.37f, 0.37f, 1};
    inline static const engine::Color kAce{140 / 255.0f, 1, 100 / 255.0f, 1};
    static constexpr float kOpenScale = 1.5f;

    MauBinhPlayer() = default;
    std::unique_ptr<engine::Component> Clone() const override;

    // ---- parts
    ui::Sprite* nendiem = nullptr;
    ui::Label* lblDiem = nullptr;
    engine::Node* slchi = nullptr;
    ui::Label* lblslChi = nullptr;
    ui::Label* lblKieuBai = nullptr;
    ui::Sprite* sprnenkieubai = nullptr;
    engine::Node* goTongChiKQ = nullptr;
    ui::Label* lblTongChiKQ = nullptr;
    ui::Label* lblToiTrang = nullptr;
    ui::Label* lblHeSoSapLangThang = nullptr;
    ui::Label* lblHeSoSapLangThua = nullptr;
    ui::ClipPlayer* animation = nullptr;
    ui::Label* lblTrangThaiXep = nullptr;

    // ---- state
    int32_t idnc = 0;
    int64_t mBetRound = 0;
    int64_t sumBet = 0;
    std::vector<core::Class_LaBai> ListMBCardChi1, ListMBCardChi2, ListMBCardChi3;
    std::vector<table::CardScript*> ListCardChi1, ListCardChi2, ListCardChi3;
    // The thirteen card objects in dealing order.
    std::vector<table::CardScript*> ListCardItems;
    engine::Vec3 oldPosition;
    // The own rows as last handed to the arranging panel; the table writes them.
    std::vector<int32_t> baichi1, baichi2, baichi3;
    bool clonedcard = false;

    // ---- filling the seat
    void SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                       TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) override;
    void SetPos(engine::Vec3 seatPosition, engine::Vec3 itemPosition, int panelChatIndex);
    void ResetAll();
    void SetTextName(const std::string& name);
    void HienThiTrangThaiXepBai(bool arranging);
    // Plays a clip of `animation`; StopArranging stops the arranging clip only.
    void PlayClip(const char* clip);
    void StopArranging();

    // ---- cards
    void SetCards3Chi(const std::vector<int32_t>& chi1, const std::vector<int32_t>& chi2,
                      const std::vector<int32_t>& chi3, bool faceDown);
    void ClearCards();
    void DisableAllCard();
    // After `delay` seconds card object `index` shows on its place in the rows. The routine is the seat's:
    // ResetAll and ClearCards stop it.
    void HieuUngHienBaiThu(int index, float delay);
    void SetLaiViTriVaDepth();
    void SetLaiThuocTinh();
    void SetLa5Chi3() { RunDepthOperation("SetLa5Chi3"); }
    void SetLa2Chi2() { RunDepthOperation("SetLa2Chi2"); }
    void SetLa1Chi3() { RunDepthOperation("SetLa1Chi3"); }
    void SetLa3Chi1() { RunDepthOperation("SetLa3Chi1"); }
    void SetLa5Chi2() { RunDepthOperation("SetLa5Chi2"); }
    void SetLa1Chi2() { RunDepthOperation("SetLa1Chi2"); }
    void SetLa4Chi3() { RunDepthOperation("SetLa4Chi3"); }
    void SetLa2Chi1() { RunDepthOperation("SetLa2Chi1"); }
    void SetLa2Chi3() { RunDepthOperation("SetLa2Chi3"); }
    void SetLa4Chi2() { RunDepthOperation("SetLa4Chi2"); }

    // ---- revealing
    void AnHetBai();
    void MoHetBai();
    // Row index 0 (front), 1 or 2 (back); any other value does nothing.
    void MoChiTrongBoBai(int row);

    // ---- results
    // `plain` not 0: the kind alone, no count.
    void SetHandType(int row, int32_t handCode, int32_t count, int plain);
    static std::string StringHandType(int32_t handCode);
    void Lung();
    std::string ChuyenKieuThangThua(KieuThangThuaMauBinh kind);
    std::string ChuyenKieuSoChi(KieuThangThuaMauBinh kind);
    std::string ChuyenKieuSoChiToiTrang(KieuToiTrangMauBinh kind);
    void ThietLapKetQuaCuoi(int32_t total, KieuThangThuaMauBinh kind, int64_t money);
    void ThietLapKetQuaSauSoChi(int32_t total, KieuThangThuaMauBinh kind);
    void ThietLapKetQuaToiTrang(int32_t total, KieuToiTrangMauBinh kind);
    void ThietLapTongChiAt(int32_t total);
    void SetKieuToiTrangMauBinh(KieuToiTrangMauBinh kind);
    std::string StringKieuToiTrangMauBinh(KieuToiTrangMauBinh kind);
    // `side` 1: the scoop's winner; anything else a loser.
    void SapLang(int side, int32_t multiplier);
    void SangQuanAt();
    void SetBalance(int64_t gold) { SetGold(gold); }

    // ---- request
    // The own seat asks to arrange again with the rows it holds; any other seat sends nothing.
    void BinhLai();

    // The card objects of a row index (0 front, 1 middle, 2 back).
    const std::vector<table::CardScript*>& Row(int row) const;

  protected:
    MauBinhPlayer(const MauBinhPlayer& other);
    void Awake() override;

  private:
    void FindMyParts();
    void TaoListCardChi();
    void NewRecordLists();
    void PlaceLabels();
    void StopShowingCards();
    void RunDepthOperation(std::string_view name);
    void LayRow(int row, const std::vector<int32_t>& ids, bool faceDown);
    // The win or loss look on a label and its plate; Hidden hides the label and gives "".
    std::string Styled(ui::Label* label, ui::Sprite* plate, const ResultText& text);
    void ShowTotal(int32_t total);
    void KeepTotalBesideKind();
    void ForEachRowCard(const std::function<void(table::CardScript&, const CardPlace&)>& fn) const;

    std::vector<engine::RoutineHandle> hienBai_;
    bool myPartsFound_ = false;
};

}  // namespace maubinh
