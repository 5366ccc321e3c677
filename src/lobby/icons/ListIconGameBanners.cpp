// The lobby's banner strip: the banners made once from the server's list, and the carousel that moves
// them on every few seconds, taking over from where a player's drag left it.
#include <cmath>

#include "core/records/SharedRecords.h"
#include "core/widgets/ToolTranform.h"
#include "lobby/banners/ItemBanner.h"
#include "lobby/icons/ListIconGame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace lobby {

namespace {
// What the player drags: the scroll view's content, which holds the banner parent.
engine::Node* DraggedArea(engine::Node* view) {
    auto* scroll = view ? view->GetComponent<ui::ScrollView>() : nullptr;
    return scroll ? scroll->Content() : nullptr;
}
}  // namespace

void ListIconGame::InitBanner(const std::string& json) {
    if (!UIWrapContentGrid || !ToggleBannerGrid) return;
    if (UIWrapContentGrid->Children().empty()) {
        const auto banners = core::ParseRecordList<core::BannerGameInfo>(json);
        if (!banners) engine::log::Warn("lobby: the banner list is not a list of banners; no banners shown");
        ListgoBanner.clear();
        ListToggleBanner.clear();
        const size_t count = banners ? banners->size() : 0;
        for (size_t k = 0; k < count; ++k) {
            const auto& info = (*banners)[k];
            engine::Node* banner = engine::Resources::Instantiate("Banner", *UIWrapContentGrid);
            if (!banner) break;
            banner->localPosition = {static_cast<float>(posLength * static_cast<int>(k)), 0, 0};
            if (auto* item = banner->GetComponent<ItemBanner>()) {
                item->Index = static_cast<int>(k);
                item->SetItemBanner(info.ImgUrl, info.Loai, info.Url, info.GameId);
            }
            ListgoBanner.emplace_back(banner);
            if (engine::Node* dot = engine::Resources::Instantiate("ToggleBanner", *ToggleBannerGrid))
                ListToggleBanner.emplace_back(dot);
        }
        if (auto* grid = ToggleBannerGrid->GetComponent<ui::Grid>()) grid->Reposition();
    }
    StopRoutine(carousel_);
    carousel_ = StartRoutine(BannerCarousel());
}

engine::Routine ListIconGame::BannerCarousel() {
    const int count = static_cast<int>(ListgoBanner.size());
    if (count < 2) co_return;
    int start = 0;
    int page = 0;
    const int end = -posLength * count;
    for (;;) {
        co_await engine::Wait(kBannerSeconds);
        start -= posLength;
        engine::Node* dragged = DraggedArea(ScrollViewBanner);
        const int x = dragged ? static_cast<int>(std::lround(dragged->localPosition.x)) : 0;
        // A player who dragged the strip by a banner or more moves the carousel on by as many.
        if (x <= -posLength) {
            start += x;
            page += -x / posLength;
        }
        ++page;
        double seconds = kBannerSlideSeconds;
        if (start <= end) {
            start = 0;
            page = 0;
            if (UIWrapContentGrid) UIWrapContentGrid->localPosition = {0, 0, 0};
            seconds = 0;
        }
        if (page < static_cast<int>(ListToggleBanner.size()))
            if (engine::Node* dot = ListToggleBanner[static_cast<size_t>(page)].Get())
                if (auto* toggle = dot->GetComponent<ui::Toggle>()) toggle->Set(true);
        if (dragged) dragged->localPosition = {0, 0, 0};
        if (UIWrapContentGrid)
            core::ToolTranform::TweenObjectTo(*UIWrapContentGrid, {static_cast<float>(start), 0, 0},
                                              static_cast<float>(seconds));
    }
}

}  // namespace lobby
