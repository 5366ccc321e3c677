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
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "games/maubinh/MauBinhResultRecords.h"
#include "platform/engine/Routine.h"
#include "table/BaseTable.h"
#include "table/effects/HieuUng.h"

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

    CodeGameMauBinh() : CodeGameMauBinh(kPlain) {}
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
    virtual void ClickBinhLai();
    void Setshowwin(bool on);
    void ResetBanChoi();
    virtual void AnKetQuaChi();
    void DungHieuUngKetQua();
    virtual void DemNguocVanMoi(int32_t seconds);
    // -1 stops: the table clock hides and the panel clock stops on the next frame.
    virtual void DemNguocXepBai(int32_t seconds);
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
    // A value of the own results box: "KQChiAm" below `positiveFrom`, else "KQChiDuong" (a row of the
    // comparison is positive from 0, a total from 1).
    static std::string ResultValueText(int32_t value, int32_t positiveFrom);
    engine::Routine HieuUngChiaBai(bool effect, Deal deal);

    using Hands = std::vector<std::vector<int32_t>>;
    static constexpr double kRowOpenSeconds = 0.4;
    static constexpr double kRowShownSeconds = 3.5;
    static constexpr double kScoopSeconds = 1.5;
    static constexpr double kResultSeconds = 2;
    static constexpr double kEarlyWinSeconds = 3;
    // The row-by-row comparison: `dsidnc` the compared ids (the receiver first when it takes part), their
    // rows, and the receiver's points per row index.
    engine::Routine HieuUngTinhKQ(std::vector<TinhKQMauBinh> dskqmaubinh, std::vector<int32_t> dsidnc,
                                  Hands baichi1, Hands baichi2, Hands baichi3,
                                  std::vector<int32_t> DSSoChiKQ);
    struct RoundEnd {
        std::vector<int32_t> dsid;
        std::vector<int32_t> dsTongSoChiThangThua;
        std::vector<int32_t> dsKieuThangMauBinh;
        std::vector<int64_t> dsSoGoldThangThua;
        std::vector<int64_t> dsSoGoldTongNC;
        int32_t IDSapLang = -1;
        int32_t hesosap = 0;
        std::vector<int32_t> DSIDBiDanhSap3Chi;
    };
    engine::Routine HieuUngKetThucVanDau(RoundEnd end);
    struct EarlyWin {
        std::vector<int32_t> dsidwin;
        Hands baichi1, baichi2, baichi3;
        std::vector<int32_t> kieutoitrang;
        std::vector<int32_t> tongchithangthua;
        std::vector<int64_t> dslua;
        std::vector<int64_t> luathang;
        int32_t hesosap = 0;
        int32_t IDSapLang = -1;
    };
    engine::Routine CoroutineEarlyWin(EarlyWin win);
    // The win and loss voices are picked from this source; a test seeds it.
    void SeedVoices(uint32_t seed) { voices_.seed(seed); }

    // ---- handlers
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventStartGame(const linklib::EventData& event) override;
    void ResponseDoDealCards(const linklib::OperationResponse& response) override;
    void EventExitTable(const linklib::EventData& event) override;
    void EventStandUp(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void EventXepBaiMauBinh(const linklib::EventData& event) override;
    void ResponseXepBaiMauBinh(const linklib::OperationResponse& response) override;
    void ResponseShowResult(const linklib::OperationResponse& response) override;
    void ResponseEnd(const linklib::OperationResponse& response) override;
    void EventEarlyWin(const linklib::EventData& event) override;

  protected:
    // What tells the two tables of this game apart as data.
    struct TableVariant {
        core::EnumGameId game;
        const char* panelTemplate;     // the arranging panel's template
        const char* clockName;         // the table clock's part
        const char* rowTitleKey;       // the central title of the row being compared
        const char* restoredTitleEnd;  // after a row's title when a joined round's results are restored
        bool scoopAtEnd;               // the end of a round shows the scoop (keys 6 and 7)
    };
    static constexpr TableVariant kPlain{
        core::EnumGameId::GMauBinh, "Panel_XepBaiMauBinh", "dongHoDemNguoc", "sochiinhoa", ":", true};
    explicit CodeGameMauBinh(TableVariant variant) : variant_(variant) {}

    // ---- steps a variant changes
    // The own hand after its thirteenth card and the short wait.
    virtual void OwnHandDealt(MauBinhPlayer& mine, const Deal& deal);
    // A round joined while the own hand is an instant win that needs no arranging.
    virtual void OwnInstantWinRestored(MauBinhPlayer& mine, const Deal& deal);
    // The own seat's foul label has just been shown, before the results.
    virtual void OwnFoulShown(MauBinhPlayer& /*mine*/) {}
    // An instant-win seat of the results has just been given its kind.
    virtual void InstantWinShown(MauBinhPlayer& /*seat*/) {}
    // The own line of compared row `row` has just been written.
    virtual void OwnRowShown(size_t /*row*/) {}
    // The own final result has just been shown on the own seat.
    virtual void OwnFinalShown(int32_t /*total*/) {}
    // The routine of a results answer.
    virtual engine::Routine ResultRoutine(std::vector<TinhKQMauBinh> records, std::vector<int32_t> ids,
                                          Hands rows1, Hands rows2, Hands rows3,
                                          std::vector<int32_t> ownPoints, const linklib::Params& message);
    // The routine of an early win.
    virtual engine::Routine EarlyWinRoutine(EarlyWin win, const linklib::Params& message);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // A routine stored in `handle` replaces the one already there, which stops.
    void Keep(engine::RoutineHandle& handle, engine::Routine routine);
    void StopRoutineIfRunning(engine::RoutineHandle& handle);
    static void Dropped(std::string_view handler, std::string_view why);
    static bool Listed(const std::vector<int32_t>& ids, int32_t uid);
    // Stops the deal when it runs; a stopped deal takes its flying and pending cards with it.
    void StopDeal();

    // The last step of an early win: the gold, the dealt cards gone, the own player waits, the clear-up.
    void EndEarlyWin(const EarlyWin& win);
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
    // The seat's money effect run with `amount` at the seat.
    static void RunSeatMoney(MauBinhPlayer& seat, int64_t amount);
    void CentralEffect(table::HieuUng kind, int64_t amount, engine::Vec3 from = {}, engine::Vec3 to = {});
    // A voice "Thang1".."Thang8" or "Thua1".."Thua3".
    void PlayVoice(bool win);
    // The scoop shown by the end of a round and the early win; `gold` is the receiver's, `lostClip` the
    // sound list's clip of a receiver scooped by another.
    static constexpr size_t kOwnScoopedClip = 12;
    void ShowScoop(const std::vector<int32_t>& ids, int32_t scooper, int32_t factor, int64_t gold,
                   size_t lostClip = kOwnScoopedClip);
    // The receiver's own gain: its voice and, without a scoop, the central effect. True when the central
    // effect showed the amount (the seat then shows none).
    bool ShowOwnGain(int64_t gold, bool scoop);
    // The final result of entry j of a round's end.
    void FinalResult(const RoundEnd& end, size_t j);

  private:
    TableVariant variant_;
    std::mt19937 voices_{std::random_device{}()};
    bool dealStarted_ = false;

    std::vector<int32_t> dealt_;  // the ids of the deal last started
    bool myPartsFound_ = false;
};

}  // namespace maubinh
