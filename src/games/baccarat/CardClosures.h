// What the deal's card tweens call when they end. ThirdCardClosure holds the table and the two scores of
// a deal; CardClosure one card's slot and the ThirdCardClosure. A slot outside 0 to 2 names no card.
#pragma once

#include <cstdint>

namespace table {
class CardScript;
}

namespace baccarat {

class GameBaccaratController;

struct ThirdCardClosure {
    static constexpr float kTurnSeconds = 0.1f;

    GameBaccaratController* table = nullptr;
    int32_t diemBanker = 0;
    int32_t diemPlayer = 0;

    // The third card's remembered scale back to 1.
    void ResetThirdPlayerCardScale() const;
    void ResetThirdBankerCardScale() const;
    // The third card face up, and the side's score written.
    void OpenThirdPlayerCard() const;
    void OpenThirdBankerCard() const;
};

struct CardClosure {
    int index = 0;
    ThirdCardClosure third;

    void ResetPlayerCardScale() const;
    void ResetBankerCardScale() const;
    void ResetLastPlayerCardScale() const { ResetPlayerCardScale(); }
    void ResetLastBankerCardScale() const { ResetBankerCardScale(); }
    void OpenPlayerCard() const;
    void OpenBankerCard() const;
    // The card face up, then the side's score shown and written.
    void OpenLastPlayerCard() const;
    void OpenLastBankerCard() const;
};

}  // namespace baccarat
