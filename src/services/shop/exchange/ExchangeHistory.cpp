// The history tab of the exchange panel: one page of the player's exchanges at a time, as the server
// pages them.
#include <vector>

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/records/SharedRecords.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "services/shop/exchange/ExchangeMoneyController.h"
#include "services/shop/exchange/ItemHistoryExchange.h"

namespace shop {

// Raises the indicator that ListExchangeResponse takes down. The cast to 32 bits loses nothing:
// callers pass 0 or a neighbour of the current page that they have already checked against its
// bound.
void ExchangeMoneyController::AskHistoryPage(int64_t page) {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    net::SendToServer::LayLichSuGD(static_cast<int32_t>(page));
}

void ExchangeMoneyController::ListExchangeResponse(const core::Response& response) {
    Bind();
    const linklib::Params& p = response.parameters;
    soluongtrang = p.GetInt(6);
    tranghientai = p.GetInt(7);
    // Pages count from 0 but the player sees them from 1, so page 0 reads 1. The sum is widened
    // first, so the largest 32-bit index does not overflow.
    if (lblTrangNhanThuong)
        lblTrangNhanThuong->SetText(core::ToolFormat::Format_Money(static_cast<int64_t>(tranghientai) + 1));
    // Stays empty when the list is missing or unreadable, so both cases end in the same display as
    // a player without exchanges.
    std::vector<core::ExchangeRecord> records;
    if (const auto text = p.TryGetString(4)) {
        if (auto parsed = core::ParseRecordList<core::ExchangeRecord>(*text))
            records = std::move(*parsed);
        else
            engine::log::Warn("exchange: history page {} is not a list of exchanges; shown empty",
                              tranghientai);
    } else {
        engine::log::Warn("exchange: history page {} has no list under key 4; shown empty", tranghientai);
    }
    // The old rows go even when the new list could not be read; otherwise they would stand under
    // the number of another page.
    if (GridLichSuDoi) core::Tool::DestroyAllChild(*GridLichSuDoi);
    if (records.empty()) {
        if (ChuaCoLichSuDoi) ChuaCoLichSuDoi->SetActive(true);
    } else {
        for (const core::ExchangeRecord& record : records) {
            engine::Node* copy =
                GridLichSuDoi ? engine::Resources::Instantiate("ItemLichSuDoi", *GridLichSuDoi) : nullptr;
            auto* row = copy ? copy->GetComponent<ItemHistoryExchange>() : nullptr;
            // Each row comes from the same template and grid, so when one cannot be made the rest
            // are not tried.
            if (!row) break;
            row->SetContent(record.Magiaodich, record.Tenvatpham, record.Thoigiandoi, record.Thoigiannhan,
                            record.Trangthai);
        }
        LayoutGridsLater();
        if (ChuaCoLichSuDoi) ChuaCoLichSuDoi->SetActive(false);
    }
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
}

// Pages are counted in 64 bits: a page index at the end of the 32-bit range must not wrap to a page the
// server was never asked about.
void ExchangeMoneyController::ClickTrangTiep() {
    // With 3 pages, page 1 leads to 2, but from page 2 the next would be 3, which is not below 3,
    // and nothing is asked.
    const int64_t next = static_cast<int64_t>(tranghientai) + 1;
    if (next < soluongtrang) AskHistoryPage(next);
}

// Goes one page back despite the similar names; from page 0 the result is -1 and no request is
// sent.
void ExchangeMoneyController::ClickTrangSau() {
    const int64_t previous = static_cast<int64_t>(tranghientai) - 1;
    if (previous >= 0) AskHistoryPage(previous);
}

}  // namespace shop
