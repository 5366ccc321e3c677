#include "core/widgets/MoneyCount.h"

#include "core/format/ToolFormat.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace core {

engine::Tween CountMoney(engine::Component& owner, int64_t& shown, ui::Label* label, int64_t to,
                         double seconds) {
    // The label may go before its owner: it is reached through a reference that knows.
    engine::Ref<ui::Label> text(label);
    return engine::Tween::Int64(shown, to, seconds,
                                [&shown, text](int64_t value) {
                                    shown = value;
                                    if (ui::Label* l = text.Get())
                                        l->SetText(ToolFormat::Format_Money(value));
                                })
        .Bind(owner);
}

}  // namespace core
