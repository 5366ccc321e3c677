// The ticker's drop, scroll and return.
#include "core/popups/Popup_TBTucThoi.h"

#include <algorithm>
#include <string_view>

#include "core/format/Utf16.h"
#include "core/widgets/ToolTranform.h"
#include "platform/engine/Log.h"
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
    constexpr size_t kGap = 27;
    std::string_view piece = text;
    // A negative count becomes 0: the label is then empty, but the ticker still drops and returns.
    int copies = std::max(count, 0);
    if (copies > 0) {
        // Cuts a long text so that one copy with its gap fits the limit; otherwise the division
        // below would give 0 copies.
        if (utf16::Length(piece) + kGap > kMaxShownUnits) piece = utf16::Prefix(piece, kMaxShownUnits - kGap);
        // A text of 73 units takes 100 with its gap. The gap also keeps the divisor above zero for
        // an empty text.
        const size_t fit = kMaxShownUnits / (utf16::Length(piece) + kGap);
        copies = static_cast<int>(std::min<size_t>({static_cast<size_t>(copies), fit, kMaxCopies}));
        if (copies < count || piece.size() < text.size()) {
            engine::log::Warn(
                "ticker: the server asked for {} copies of a text of {} units; showing {} of {} units", count,
                utf16::Length(text), copies, utf16::Length(piece));
        }
    }
    std::string shown;
    // Reserved in bytes, unlike the limits above, which count UTF-16 units.
    shown.reserve(static_cast<size_t>(copies) * (piece.size() + kGap));
    for (int i = 0; i < copies; ++i) (shown += piece) += std::string(kGap, ' ');
    lblContent->SetText(shown);
    lblContent->Relayout();
    // Scaled to the parent's coordinates, in which the label moves: 2000 printed at scale 0.5
    // scrolls from 350 to -1000.
    const float w = lblContent->PrintedSize().x * lblContent->node().localScale.x;
    ticker_->SetActive(true);
    ToolTranform::TweenObject(*ticker_, {0, 310, 0}, {0, 160, 0}, 1);
    // The callbacks run after this method has returned, when the node may be gone; the Ref lets
    // them check.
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
