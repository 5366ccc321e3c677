// The table of the Mau Binh variant with ace settlement and declared instant wins (game 28). It is the
// plain table with its own clock ("goDongHo", never moved) and next-round label ("lblDemNgcVanMoi"), its
// own arranging panel ("Panel_XepBaiMauBinhChiAt", whose judge tells it after every change whether an
// instant win may be declared), the declare flow (button "btnBaoBinh", its text "lblKieuToiTrang", the
// popup "PanelToiTrang"), the rules link of the join answer (button "btnLuatChoi") and, after the row
// comparison, a summary, a scoop and an ace stage on the own results box (title "lblTieuDeSoChi").
//
// The own results box has fixed lines once the comparison is over: 0 the chi total when aces are settled,
// 1 the ace score, 2 the final total (also the chi total when aces are not settled).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/maubinh/CodeGameMauBinh.h"
#include "games/maubinh/MauBinhChiAtBoard.h"

namespace maubinh {

class ArrangeMauBinhChiAtController;
class InstantWinMauBinhController;

class CodeGameMauBinhChiAt : public CodeGameMauBinh, public MauBinhChiAtBoard {
  public:
    static constexpr double kAfterRowsSeconds = 1;
    static constexpr double kSummarySeconds = 3;
    static constexpr double kScoopSummarySeconds = 5;
    static constexpr double kEarlyWinAcesSeconds = 2;
    static constexpr double kEarlyWinTotalsSeconds = 3;
    static constexpr float kRefusedToastSeconds = 2;
    static constexpr size_t kScoopedAtResultClip = 10;
    static constexpr size_t kLineChi = 0, kLineAces = 1, kLineTotal = 2;
    static constexpr engine::Vec3 kDeclaredPlace{200, -55, 0};
    static constexpr engine::Vec3 kFoulPlace{195, -55, 0};

    CodeGameMauBinhChiAt();
    ~CodeGameMauBinhChiAt() override;

    // ---- parts
    ArrangeMauBinhChiAtController* arrangeChiAt = nullptr;  // the same panel as `_arrangeObj`
    core::ClockController* goDongHo = nullptr;
    engine::Node* lblDemNgcVanMoi = nullptr;
    engine::Node* btnBaoBinh = nullptr;
    ui::Label* lblKieuToiTrang = nullptr;
    ui::Label* lblTieuDeSoChi = nullptr;
    InstantWinMauBinhController* PanelToiTrang = nullptr;

    // ---- the declare state
    bool isBinh = false;    // an instant win can be declared now; the flag a declaration sends
    bool isDaHien = false;  // the popup has been shown for the kind on offer
    bool IsBinh() const { return isBinh; }
    void SetIsBinh(bool on) { isBinh = on; }

    // ---- the arranging panel's board
    KieuToiTrangMauBinh kieuToiTrang() const override { return kieuToiTrang_; }
    void ActiveBaoBinh(bool show, const std::string& text, KieuToiTrangMauBinh kind) override;
    bool SetKieuToiTrangMauBinh(int32_t uid, KieuToiTrangMauBinh kind) override;

    // ---- the declare flow and the buttons
    void GuiBaoBinh();
    void ClickBinhLai() override;
    void clickOpenLuatchoi() { OpenRulesUrl(); }
    void SetDongHo(int32_t seconds);

    // ---- operations that differ
    void AnKetQuaChi() override;
    void DemNguocVanMoi(int32_t seconds) override { SetDongHo(seconds); }
    void DemNguocXepBai(int32_t seconds) override;

    // ---- the variant's routines
    struct Settlement {
        std::vector<int32_t> dstatcaid;
        std::vector<int32_t> DSTongChiThangThuaKhiSo;
        int32_t IDSapLang = -1;
        int32_t hesosap = 0;
        std::vector<int32_t> dsKieuThangMauBinh;
        bool cotinhat = false;
        std::vector<int32_t> DSSoChiAt;
    };
    engine::Routine HieuUngTinhKQ(std::vector<TinhKQMauBinh> dskqmaubinh, std::vector<int32_t> dsidnc,
                                  Hands baichi1, Hands baichi2, Hands baichi3, std::vector<int32_t> DSSoChiKQ,
                                  Settlement settlement);
    engine::Routine RoutineEarlyWin(EarlyWin win, std::vector<int32_t> DSTongChiTruocKhiTinhAt, bool cotinhat,
                                    std::vector<int32_t> DSSoChiAt);

    // ---- handlers
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventStartGame(const linklib::EventData& event) override;
    void ResponseDoDealCards(const linklib::OperationResponse& response) override;
    void EventExitTable(const linklib::EventData& event) override;
    void ResponseShowResult(const linklib::OperationResponse& response) override;
    void ResponseEnd(const linklib::OperationResponse& response) override;
    void EventEarlyWin(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void ResponseBaoBinh(const linklib::OperationResponse& response) override;

  protected:
    void Awake() override;

    void OwnHandDealt(MauBinhPlayer& mine, const Deal& deal) override;
    void OwnInstantWinRestored(MauBinhPlayer& mine, const Deal& deal) override;
    void OwnFoulShown(MauBinhPlayer& mine) override;
    void InstantWinShown(MauBinhPlayer& seat) override;
    void OwnRowShown(size_t row) override;
    void OwnFinalShown(int32_t total) override;
    engine::Routine ResultRoutine(std::vector<TinhKQMauBinh> records, std::vector<int32_t> ids, Hands rows1,
                                  Hands rows2, Hands rows3, std::vector<int32_t> ownPoints,
                                  const linklib::Params& message) override;
    engine::Routine EarlyWinRoutine(EarlyWin win, const linklib::Params& message) override;

  private:
    void FindChiAtParts();
    // Line `line` of the own results box: a total's value (negative below 1) and its title.
    void SetLine(size_t line, int32_t value, const std::string& title);
    void ShowPopup(bool shown, const std::string& text = {});
    // The seats of `ids` that exist: their plate and banner hidden; with aces, each seat's ace score.
    void ShowAces(const std::vector<int32_t>& ids, const Settlement& s, bool acesFirst);
    // The own chi total before aces on its line, under the summary's title.
    void ShowOwnChiTotal(int32_t total, bool cotinhat);
    void ClearDeclareState();
    // Lines 0 and 1 hidden and the box shown: without aces it holds only the total.
    void OnlyTotalLine();

    KieuToiTrangMauBinh kieuToiTrang_ = KieuToiTrangMauBinh::None;
    bool declaredAtJoin_ = false;  // key 38 of the join being restored
    bool chiAtFound_ = false;
};

}  // namespace maubinh
