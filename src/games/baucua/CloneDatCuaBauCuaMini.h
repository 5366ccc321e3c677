// One door bet of a round in the mini Bau Cua's own bet history: the door's icon, the stake and what the
// bet won or lost, each line a copy of the template "CloneCuaDatBauCuaMini" under the round's item.
//
//   line->Init(4, 2'000, -1'500'000);   // "gabc", "2,000", "[FF0500FF]-1,500K[-]"
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace baucua {

class CloneDatCuaBauCuaMini : public engine::Component {
  public:
    static constexpr const char* kTemplate = "CloneCuaDatBauCuaMini";

    ui::Sprite* SpCua = nullptr;
    ui::Label* LblSoXuDat = nullptr;
    ui::Label* LblSoXuThangThua = nullptr;

    void Init(uint8_t door, int64_t bet, int64_t result);
    // The door's icon; an empty name for a door above 5 (the line still shows its amounts).
    static std::string HienThiCua(uint8_t door);
    // A win in gold with "+", nothing won or lost as a plain "0", a loss in red with "-" and its size.
    static std::string ResultText(int64_t result);

  protected:
    void Awake() override { FindParts(); }

  private:
    void FindParts();
};

}  // namespace baucua
