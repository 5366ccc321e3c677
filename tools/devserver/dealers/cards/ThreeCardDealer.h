// The three-card banker game with the side pot (game 23): the round of game 24 played on points alone,
// where the banker keeps ties, and a side pot of one table bet a head that the best hand put into it takes.
#pragma once

#include <set>

#include "devserver/dealers/cards/BaiCaoDealer.h"

namespace devserver::cards {

class ThreeCardDealer : public BaiCaoDealer {
  public:
    using BaiCaoDealer::BaiCaoDealer;

    // The result kinds the seats show: a plain win or loss against the banker; the banker shows none.
    static constexpr uint8_t kKindNone = 0, kKindLost = 1, kKindWon = 8;
    // The refusals of a side-pot contribution.
    static constexpr int16_t kPotShortGold = 1, kPotTooLate = 2, kPotAlreadyIn = 3;

  protected:
    int32_t HandValue(const std::vector<int32_t>& cards) const override { return ThreeCardPoints(cards); }
    int32_t Compare(int32_t player, int32_t banker) const override { return player > banker ? 1 : -1; }
    bool OnOtherRequest(int32_t uid, int32_t code, const linklib::Params& p) override;
    int64_t Held(int32_t uid) const override;
    void OnStarted() override;
    void AddTurnKeys(int32_t uid, linklib::Params& p) const override;
    void OnStakesSettled() override;
    void AddResultKeys(linklib::Params& result) const override;
    void OnResultSent() override;

  private:
    // Puts the table's bet of `uid` into the side pot; the refusal, or 0.
    int16_t Contribute(int32_t uid);

    std::vector<int32_t> contributors_;  // in the order they put in
    int64_t pot_ = 0;
    int32_t potWinner_ = -1;
};

}  // namespace devserver::cards
