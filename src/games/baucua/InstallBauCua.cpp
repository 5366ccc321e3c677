/*
 * Enters the component types of the Bau Cua layouts in the component factory. Some are registered
 * here directly under a text name, the others through their own static Register function, as
 * MiniBauCuaController does with the same factory call.
 */
#include "games/baucua/InstallBauCua.h"

#include "games/baucua/BauCuaBoardController.h"
#include "games/baucua/BauCuaPlayerController.h"
#include "games/baucua/CloneDatCuaBauCuaMini.h"
#include "games/baucua/CuaBauCuaScript.h"
#include "games/baucua/ItemLichSuBauCuaMini.h"
#include "games/baucua/ItemLichSuDatBauCuaMini.h"
#include "games/baucua/ItemLichSuTomCuaCa.h"
#include "games/baucua/LichSuBauCuaScript.h"
#include "games/baucua/MiniBauCuaController.h"
#include "platform/engine/ComponentFactory.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace baucua {

void InstallBauCua() {
    MiniBauCuaController::Register();
    // The text is the key the factory stores, separate from the C++ type. Renaming a class does
    // not change its key, so the two have to be kept in step by hand.
    engine::ComponentFactory::Register<CuaBauCuaScript>("CuaBauCuaScript");
    engine::ComponentFactory::Register<LichSuBauCuaScript>("LichSuBauCuaScript");
    engine::ComponentFactory::Register<ItemLichSuTomCuaCa>("ItemLichSuTomCuaCa");
    engine::ComponentFactory::Register<ItemLichSuBauCuaMini>("ItemLichSuBauCuaMini");
    engine::ComponentFactory::Register<ItemLichSuDatBauCuaMini>("ItemLichSuDatBauCuaMini");
    engine::ComponentFactory::Register<CloneDatCuaBauCuaMini>("CloneDatCuaBauCuaMini");
    table::ItemLS_XHTaiXiu::Register();
    BauCuaBoardController::Register();
    BauCuaPlayerController::Register();
}

}  // namespace baucua
