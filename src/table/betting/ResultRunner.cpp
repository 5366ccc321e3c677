/*
 * Keeps a round's settlement apart from the routine that animates it. Three flags record which
 * parts are done, so the routine's steps, Finish and Stop can all call the same Apply methods in
 * any order.
 */
#include "table/betting/ResultRunner.h"

#include "core/app/InfoMain.h"
#include "platform/engine/Component.h"
#include "table/BaseTable.h"

namespace table::betting {

void ResultRunner::Start(engine::Component& owner, Settlement settlement, const Body& body) {
    // Must come before the new settlement is stored: Stop still reads the old one to pay out what
    // was left.
    Stop();
    settlement_ = std::move(settlement);
    ownGoldDone_ = playersGoldDone_ = historyDone_ = false;
    owner_ = &owner;
    handle_ = owner.StartRoutine(body(*this));
}

bool ResultRunner::Running() const {
    return owner_ && handle_ && owner_->IsRunning(handle_);
}

void ResultRunner::Stop() {
    if (owner_ && handle_) owner_->StopRoutine(handle_);
    handle_ = {};
    ApplyOwnGold();
    ApplyPlayersGold();
    ApplyHistory();
    settlement_ = {};
}

void ResultRunner::ApplyOwnGold() {
    if (ownGoldDone_) return;
    // Set before the work, so a nested call returns at once.
    ownGoldDone_ = true;
    const auto& ids = settlement_.ids;
    // With lists of unequal length the surplus is ignored.
    for (size_t i = 0; i < ids.size() && i < settlement_.golds.size(); ++i)
        if (ids[i] == core::InfoMain::Uid) core::InfoMain::SetGold(settlement_.golds[i]);
}

void ResultRunner::ApplyPlayersGold() {
    if (playersGoldDone_) return;
    playersGoldDone_ = true;
    table_.UpdatePlayersGold(settlement_.golds, settlement_.ids);
}

void ResultRunner::ApplyHistory() {
    if (historyDone_) return;
    historyDone_ = true;
    if (settlement_.history) settlement_.history();
}

void ResultRunner::Finish() {
    ApplyOwnGold();
    ApplyPlayersGold();
    ApplyHistory();
    handle_ = {};
}

}  // namespace table::betting
