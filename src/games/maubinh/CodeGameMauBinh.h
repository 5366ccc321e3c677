// The Mau Binh table (game 8): four seats of thirteen cards each, split by every player into three rows
// and compared row by row by the server. The table sends nothing but the own arrangement (through the
// arranging panel and the seat's re-arrange) and shows what the server sends: who sits where, the deal,
// who is still arranging, the arranging countdown, and a round joined in any phase (arranging with the
// seconds left, or its final results). It computes no winner, point or gold.
//
// Parts, found by name under the table (each may be missing): "dongHoDemNguoc" (a ClockController),
// "btnBinhLai" (a Button), "goTinhKQ" with "lblkqchi0".."lblkqchi2" and "lblTDchi0".."lblTDchi2", "goChi"
// with "lblSoChi", "lblDangTinhKQ", "QLHieuUngBan" (an EffectResultTable), "lblHeSoSapLangThang",
// "lblHeSoSapLangThua", "DongHoXepBai" with "aniDongHoXepBai" (a SpriteAnimation) and "lbltimeArrange".
// The arranging panel is made from the template "Panel_XepBaiMauBinh" under the table, and the panel's
// clock ("DongHoXepBai") moves onto it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.h"
#include "table/BaseTable.h"

namespace core {
class ClockController;
}
namespace linklib {
class Params;
}
namespace table {
class EffectResultTable;
}
namespace ui {
class Label;
class SpriteAnimation;
}  // namespace ui

namespace maubinh {

class MauBinhPlayer;
class XepBaiMauBinhController;

class CodeGameMauBinh : public table::BaseTable {
  public:
    static constexpr double kShowWinSeconds = 5;
    static constexpr double kDealStepSeconds = 0.05;
    static constexpr double kPanelAfterLastCardSeconds = 0.2;
    static constexpr float kCardFlightSeconds = 0.1f;
    static constexpr float kCardShowDelay = 0.11f;
    // The card every other player is dealt: a back in all thirteen places.
    static constexpr int32_t kPlaceholderCard = 1;
    static constexpr int kPanelAboveTable = 10;  // draw depth of the arranging panel over the table's

    CodeGameMauBinh() = default;
    ~CodeGameMauBinh() override;

    // ---- parts
    XepBaiMauBinhController* _arrangeObj = nullptr;
    ui::Label* lbltimeArrange = nullptr;
    ui::SpriteAnimation* aniDongHoXepBai = nullptr;
    core::ClockController* dongHoDemNguoc = nullptr;
    engine::Node* btnBinhLai = nullptr;
    engine::Node* goTinhKQ = nullptr;
    std::array<ui::Label*, 3> lblkqchi{};
    std::array<ui::Label*, 3> lblTDchi{};
    engine::Node* goChi = nullptr;
    ui::Label* lblSoChi = nullptr;
    engine::Node* lblDangTinhKQ = nullptr;
    table::EffectResultTable* QLHieuUngBan = nullptr;
    ui::Label* lblHeSoSapLangThang = nullptr;
    ui::Label* lblHeSoSapLangThua = nullptr;

    // ---- state
    int32_t thoigianxepbai = 0;
    int32_t timexepbai = 0;
    bool demxepbai = false;
    float timeDH = 0;
    bool showwin = false;
    double startTime = 0;
    engine::RoutineHandle hieuungchiabai{};
    engine::RoutineHandle hieuungtinhkq{};
    engine::RoutineHandle hieuungketthucvandau{};
    engine::RoutineHandle corounEarlywin{};
    static constexpr std::array<int32_t, 3> mapchi{3, 2, 1};

    // ---- seats
    MauBinhPlayer* SeatOf(int32_t uid) const;
    MauBinhPlayer* MySeat() const;

    // ---- operations
    void ClickBinhLai();
    void Setshowwin(bool on);
    void ResetBanChoi();
    void AnKetQuaChi();
    void DungHieuUngKetQua();
    void DemNguocVanMoi(int32_t seconds);
    // -1 stops: the table clock hides and the panel clock stops on the next frame.
    void DemNguocXepBai(int32_t seconds);
    TrangThaiNguoiChoi TrangThaiGheTrong() const;
    // Shows or hides the arranging panel.
    void ShowPanel(bool shown);

    // The deal (`effect`) or the restore of a round joined late: the hands laid out, who is arranging,
    // the own panel. Own rows empty: the receiver holds no hand. `arranging` per id: 0 still arranging,
    // 1 finished; none at a deal.
    struct Deal {
        std::vector<int32_t> dsidnc;
        std::vector<int32_t> baichi1, baichi2, baichi3;
        std::optional<std::vector<int32_t>> TrangThaiXepBai;
        bool choxepbai = true;
        uint8_t kieutoitrang = 0;
    };
    engine::Routine HieuUngChiaBai(bool effect, Deal deal);

    // ---- handlers
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventStartGame(const linklib::EventData& event) override;
    void ResponseDoDealCards(const linklib::OperationResponse& response) override;
    void EventExitTable(const linklib::EventData& event) override;
    void EventStandUp(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void EventXepBaiMauBinh(const linklib::EventData& event) override;
    void ResponseXepBaiMauBinh(const linklib::OperationResponse& response) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // A routine stored in `handle` replaces the one already there, which stops.
    void Keep(engine::RoutineHandle& handle, engine::Routine routine);
    void StopRoutineIfRunning(engine::RoutineHandle& handle);
    static void Dropped(std::string_view handler, std::string_view why);
    // Stops the deal when it runs; a stopped deal takes its flying and pending cards with it.
    void StopDeal();

  private:
    void FindMyParts();
    double Now() const;
    // The first step of a deal or restore, which runs at once.
    void LayOutHands(bool effect, const Deal& deal);
    // The own rows handed to the panel and kept on the seat.
    void HandRowsToPanel(MauBinhPlayer& mine, const Deal& deal);
    void StartDeal(Deal deal);
    void ArrangementShown(int32_t uid, bool arranging);
    // The final results of a round joined after the comparison.
    void RestoreResults(const linklib::Params& p, const std::vector<int32_t>& ids,
                        const std::vector<int32_t>& ownFront);
    void ForgetPlayer(int32_t uid);

    std::vector<int32_t> dealt_;  // the ids of the deal last started
    bool myPartsFound_ = false;
};

}  // namespace maubinh
