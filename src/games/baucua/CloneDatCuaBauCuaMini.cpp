#include "games/baucua/CloneDatCuaBauCuaMini.h"

#include "core/format/ToolFormat.h"
#include "games/baucua/DiceIcons.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "table/TableParts.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace baucua {

using core::ToolFormat;

void CloneDatCuaBauCuaMini::FindParts() {
    if (SpCua || LblSoXuDat || LblSoXuThangThua) return;
    SpCua = table::parts::Find<ui::Sprite>(node(), "SpCua");
    LblSoXuDat = table::parts::Find<ui::Label>(node(), "LblSoXuDat");
    LblSoXuThangThua = table::parts::Find<ui::Label>(node(), "LblSoXuThangThua");
}

std::string CloneDatCuaBauCuaMini::HienThiCua(uint8_t door) {
    return MiniDoorIconName(door);
}

std::string CloneDatCuaBauCuaMini::ResultText(int64_t result) {
    // The mini games' shared mark of a gain or a loss (a loss sized unsigned, so the smallest amount has
    // one); a bet that came out even reads a plain "0" here.
    return result == 0 ? "0" : table::ItemLS_XHTaiXiu::WonLostText(result);
}

void CloneDatCuaBauCuaMini::Init(uint8_t door, int64_t bet, int64_t result) {
    FindParts();
    if (SpCua) SpCua->SetSpriteName(HienThiCua(door));
    table::parts::SetText(LblSoXuDat, ToolFormat::Format_MoneyKMB(bet));
    table::parts::SetText(LblSoXuThangThua, ResultText(result));
}

}  // namespace baucua
