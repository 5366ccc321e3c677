// One row of the mini games' lists: a ranking line (rank cup or number, avatar, name, gold won) or, in
// the Big/Small window, a line of the player's own history (round, sides, stake, result, hand-back, time).
// Every mini-game list (Big/Small, mini Bau Cua, mini poker) makes its rows from the template
// "ItemLS_XHTaiXiu" and fills them here.
//
//   auto* row = engine::Resources::Instantiate("ItemLS_XHTaiXiu", grid)->GetComponent<ItemLS_XHTaiXiu>();
//   row->SetTTXepHang(1, "https://cdn.example/a.png", "player", 2'500'000);   // cup 1, "2,500K"
//   row->SetTTLichSu(88, Tai, 5'000, Xiu, -5'000, 0, "12:00 01/01");         // "[FF0500FF]-5,000[-]"
//
// A row's avatar download belongs to the row: it is cancelled when the row goes or asks for another
// avatar, and an arrival is shown only on the request it answers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/setup/MessageEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace net {
class PictureHandle;
}
namespace ui {
class Label;
class Sprite;
class Texture;
}  // namespace ui

namespace table {

class ItemLS_XHTaiXiu : public engine::Component {
  public:
    static constexpr int kNameLength = 17;
    static constexpr float kSmallAvatarScale = 0.7f;
    static constexpr engine::Vec3 kSmallAvatarAt{0, -15, 0};
    static constexpr engine::Color kTaiColor{1, 0.20784314f, 0.49411765f, 1};
    static constexpr engine::Color kXiuColor{1, 1, 1, 1};
    static constexpr const char* kGainMark = "[FBD603FF]+";
    static constexpr const char* kLossMark = "[FF0500FF]-";
    static constexpr const char* kTemplate = "ItemLS_XHTaiXiu";

    engine::Node* LS = nullptr;
    engine::Node* XH = nullptr;
    ui::Label* lblUsername = nullptr;
    ui::Label* lblthanhtich = nullptr;
    engine::Node* scaleAva = nullptr;
    ui::Sprite* sprXepHangTo = nullptr;
    ui::Sprite* sprXepHangNho = nullptr;
    ui::Label* lblXepHang = nullptr;
    ui::Texture* anhavarta = nullptr;
    ui::Label* lblSoGoldDat = nullptr;
    ui::Label* lblSoGoldAn = nullptr;
    ui::Label* lblIDVan = nullptr;
    ui::Label* lblThoiGian = nullptr;
    ui::Label* lblCuaDat = nullptr;
    ui::Label* lblTraVe = nullptr;
    ui::Label* lblCuaVe = nullptr;
    std::string urlava;
    std::unique_ptr<net::PictureHandle> anhLoading;

    ItemLS_XHTaiXiu();
    ~ItemLS_XHTaiXiu() override;

    // Registers the component for the templates; any window that uses the rows may call it.
    static void Register();

    void SetTTXepHang(int32_t rank, const std::string& avatar, const std::string& name, int64_t gold);
    void SetTTLichSu(int64_t id, core::CuaTaiXiu sideBet, int64_t stake, core::CuaTaiXiu winner,
                     int64_t wonLost, int64_t handedBack, const std::string& time);
    static void ShowSideLabel(ui::Label* label, core::CuaTaiXiu side);
    void TaiAnhDaiDien(const std::string& avatar, const std::string& owner);

    // The history line's result: a gain (0 included) in gold-yellow with "+", a loss in red with "-".
    static std::string WonLostText(int64_t wonLost);
    // Which avatar request is the row's latest; an arrival of an earlier one is dropped.
    uint64_t AvatarGeneration() const { return avatarGeneration_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Bind();
    bool bound_ = false;
    uint64_t avatarGeneration_ = 0;
    // The avatar's look in the template, which the three cup ranks keep.
    engine::Vec3 cupAvatarScale_ = engine::Vec3::One();
    engine::Vec3 cupAvatarAt_{};
};

}  // namespace table
