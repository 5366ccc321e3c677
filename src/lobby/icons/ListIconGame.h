// The lobby's main panel: the grid of game icons built once from the game list the server sent at login,
// the strip of mini-game buttons with its arrows, the banner carousel and the line of server notices.
// Table games become `ItemGame`s; a slot icon is two cells wide, so it starts on an even cell and an
// "ItemGameNull" spacer follows it; ids with no icon are skipped. The casino jackpots that arrived before
// the grid was built are applied to its icons. Shown, the panel tells the server the player is back in
// the lobby (a game entry for the lobby's id), which is how leaving a table's list is announced.
// The grid scrolls sideways in its view ("ScrollGame") by drag and wheel; the strip's slider and arrows
// and the grid's place follow each other, 0 the first column at the view's left, 1 the last at its right.
#pragma once

#include <string>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class ScrollView;
class Slider;
}  // namespace ui

namespace lobby {

class ItemGame;

class ListIconGame : public engine::Component {
  public:
    // The width of one banner: the carousel moves by it.
    static constexpr int posLength = 245;
    static constexpr double kBannerSeconds = 4;
    static constexpr double kBannerSlideSeconds = 1.5;
    // The arrows' scroll step of the mini-game strip.
    static constexpr float kStripStep = 0.2f;

    engine::Node* ListGame = nullptr;
    ui::ScrollView* ScrollGame = nullptr;
    engine::Node* MenuGame = nullptr;
    engine::Node* Notify = nullptr;
    engine::Node* backgroundnoti = nullptr;
    ui::Label* lblNotify = nullptr;
    engine::Node* SlotTayDuKyItem = nullptr;
    engine::Node* SlotXengHoaQuaItem = nullptr;
    engine::Node* SlotThanTaiItem = nullptr;
    engine::Node* SlotTamquocItem = nullptr;
    ui::Slider* progrMiniGame = nullptr;
    engine::Node* trai = nullptr;
    engine::Node* phai = nullptr;
    bool cloned = false;
    engine::Node* ScrollViewBanner = nullptr;
    engine::Node* UIWrapContentGrid = nullptr;
    engine::Node* ToggleBannerGrid = nullptr;
    std::vector<engine::Ref<engine::Node>> ListgoBanner;
    std::vector<engine::Ref<engine::Node>> ListToggleBanner;

    // Builds the icons once; a later game list does not rebuild them.
    void LoadItemGames();
    static const char* SlotItemResourceName(core::EnumGameId id);
    // The server's notices, scrolling across the notice line; none hides it.
    void ThietLapNDThongBaoTuSV(const std::vector<std::string>& lines);
    // The banners from the server's list (made once), then the carousel.
    void InitBanner(const std::string& json);
    void ClickPhai();
    void ClickTrai();
    // The grid's place for the strip's value, and the value for where a drag or the wheel left the grid.
    void ScrollToStripValue(float value);
    void StripValueFromScroll();
    void ClickTayDuKy();
    void ClickHoaQua();
    void ClickMoHomThoiGian2();
    // The daily reward's nine cards, box kDailyBox.
    void ClickMoThuongNgay();
    static constexpr int kDailyBox = 0;
    static bool IsMiniGame(core::EnumGameId id) {
        return id == core::EnumGameId::GMiniPoker || id == core::EnumGameId::GBauCuaMini;
    }
    // One text looping across the notice line, a tenth of its width in seconds a pass.
    void SetNotify(const std::string& text);
    // The seconds one pass of a notice text `width` wide takes.
    static double NoticeSeconds(float width) { return width / 1000.0 * 7 + 10; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ApplyFirstJackpots(ItemGame& icon) const;
    engine::Routine BannerCarousel();
    engine::RoutineHandle carousel_;
    // Set while the slider is being told where a drag left the grid, so that it does not move it back.
    bool followingScroll_ = false;
};

}  // namespace lobby
