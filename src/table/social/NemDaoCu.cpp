/*
 * Turns a throw event into an object on the table's layer. VeDaoCuGiaoLuu checks the event, finds
 * both seats and converts their places; NemDaoCuGiaoLuu then creates the template that suits the
 * item and starts it. From there the object runs and destroys itself, so the returned pointer is
 * only good while the effect lasts.
 */
#include "table/social/NemDaoCu.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "table/social/ClassDCGL.h"
#include "table/social/DCGLBan.h"
#include "table/social/DaoCuGiaoLuu.h"

namespace table {

engine::Node* VeDaoCuGiaoLuu(engine::Node& layer, const linklib::EventData& event, const SeatOf& seatOf) {
    const linklib::Params& p = event.parameters;
    const auto thrower = p.TryGetInt(1);
    const auto target = p.TryGetInt(2);
    const auto item = p.TryGetInt(3);
    if (!thrower || !target || !item) {
        engine::log::Warn("DungDaoCuGiaoLuu: keys 1, 2 and 3 must be 32-bit integers; nothing thrown");
        return nullptr;
    }
    if (*target == -1 || !seatOf) return nullptr;
    const engine::Node* from = seatOf(*thrower);
    const engine::Node* to = seatOf(*target);
    if (!from || !to) return nullptr;
    // The seats may hang under other parents, so their places go through world space into the
    // layer's own coordinates, which both effects expect.
    return NemDaoCuGiaoLuu(layer, *item, layer.WorldToLocal(from->WorldPosition()),
                           layer.WorldToLocal(to->WorldPosition()));
}

engine::Node* NemDaoCuGiaoLuu(engine::Node& layer, int32_t item, engine::Vec3 from, engine::Vec3 to) {
    // An item this client does not know yet still flies, with the template's look and no sound.
    const std::string clip(TenDaoCu(item));
    if (item == static_cast<int32_t>(DaoCuGiaoLuu::TenLua)) {
        engine::Node* shot = engine::Resources::Instantiate("DCGLBan", layer);
        auto* cannon = shot ? shot->GetComponent<DCGLBan>() : nullptr;
        if (!cannon) return nullptr;
        // The cannon has to be placed here: ChayHieuUng uses its start only to work out the
        // direction, whereas XuLyDaoCuGL moves its node to the start itself.
        shot->localPosition = from;
        cannon->ChayHieuUng(from, to, clip, true);
        return shot;
    }
    engine::Node* thrown = engine::Resources::Instantiate("ClassDCGL", layer);
    auto* flying = thrown ? thrown->GetComponent<ClassDCGL>() : nullptr;
    if (!flying) return nullptr;
    flying->XuLyDaoCuGL(item, from, to, clip);
    return thrown;
}

}  // namespace table
