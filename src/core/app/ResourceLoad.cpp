// Loading the shared templates.
#include "core/app/ResourceLoad.h"

#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"

namespace core {

void ResourceLoad::ThietLapResources() {
    struct Entry {
        // A reference, so the assignment in the loop fills the static member itself.
        std::unique_ptr<engine::Node>& slot;
        const char* name;
    };
    for (Entry e : {Entry{ItemMucCuoc, "ItemMucCuoc"}, Entry{CardItem, "CardItem"},
                    Entry{CardItemDrag, "CardItemDrag"}, Entry{ItemBan, "ItemBan"}}) {
        // The test keeps a second call from replacing templates already loaded, which would leave
        // pointers to them dangling.
        if (!e.slot) e.slot = engine::Resources::Instantiate(e.name);
    }
}

}  // namespace core
