// The ticker's drop, scroll and return.
#include "core/popups/Popup_TBTucThoi.h"

#include "core/widgets/ToolTranform.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace core {

void Popup_TBTucThoi::Awake() {
    ticker_ = engine::RequireNode(node(), "Ticker");
    lblContent = engine::RequireChild<ui::Label>(node(), "Ticker/lblContent", "Label");
}

void Popup_TBTucThoi::ThietLapNoiDungThongBaoTucThoi(const std::string& text, int count) {
    if (!ticker_ || !lblContent) return;
    std::string shown;
    for (int i = 0; i < count; ++i) shown += text + std::string(27, ' ');
    lblContent->SetText(shown);
    lblContent->Relayout();
    const float w = lblContent->PrintedSize().x * lblContent->node().localScale.x;
    ticker_->SetActive(true);
    ToolTranform::TweenObject(*ticker_, {0, 310, 0}, {0, 160, 0}, 1);
    engine::Ref<engine::Node> ticker(ticker_);
    ToolTranform::TweenObject(
        lblContent->node(), {350, 0, 0}, {-w, 0, 0}, static_cast<float>(ScrollSeconds(w)), [ticker] {
            if (!ticker) return;
            ToolTranform::TweenObject(*ticker.Get(), {0, 160, 0}, {0, 310, 0}, 1, [ticker] {
                if (ticker) ticker->SetActive(false);
            });
        });
}

}  // namespace core
