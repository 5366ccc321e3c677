/*
 * Turns the server's result text into typed records through one template. Its body is visible to
 * this file alone, so the instantiations at the end decide which record types the rest of the
 * program can use.
 */
#include "table/betting/ResultList.h"

#include "platform/engine/Log.h"

namespace table::betting {

template <class Record>
std::vector<Record> ParseResultList(std::string_view text) {
    // The limit itself still passes: 65536 bytes are parsed, 65537 are refused.
    if (text.size() > kMaxResultText) {
        engine::log::Warn("betting: a result list of {} bytes refused", text.size());
        return {};
    }
    auto list = core::ParseRecordList<Record>(text);
    return list ? std::move(*list) : std::vector<Record>{};
}

// A new record type needs its own line here, or its callers fail to link.
template std::vector<core::XocDiaResultData> ParseResultList(std::string_view);
template std::vector<core::BaccaratResultData> ParseResultList(std::string_view);
template std::vector<core::RedBlackResultData> ParseResultList(std::string_view);
template std::vector<core::BauCuaResultData> ParseResultList(std::string_view);
template std::vector<core::BauCuaBoardResultData> ParseResultList(std::string_view);
template std::vector<core::HighLowResultData> ParseResultList(std::string_view);
template std::vector<core::DragonTigerResultData> ParseResultList(std::string_view);
template std::vector<core::AbcdResultData> ParseResultList(std::string_view);

}  // namespace table::betting
