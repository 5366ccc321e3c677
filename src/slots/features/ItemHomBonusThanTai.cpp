/*
 * Plays the opening of one god-of-wealth box, from its closed sprite through the chest to the
 * content. SetID numbers the box and returns it to its closed look, a tap sends that number to the
 * server, and HieuUngMoHom starts OpenEffect with the content to show. The chest step is the same
 * for each box; the content then picks the part and the sound.
 */
#include "slots/features/ItemHomBonusThanTai.h"

#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "slots/features/BonusBoxPanel.h"
#include "slots/machine/SlotAnimations.h"

namespace slots {

namespace {
constexpr const char* kGoldClip = "TienRuongThangAni";
constexpr double kChestSeconds = 1;
constexpr double kCloseAgainSeconds = 1;

}  // namespace

std::unique_ptr<engine::Component> ItemHomBonusThanTai::Clone() const {
    return std::make_unique<ItemHomBonusThanTai>();
}

void ItemHomBonusThanTai::Bind() {
    // Awake, SetID and HieuUngMoHom all come here, and the click handler below must be added only
    // once.
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    RuongMoAni = self.FindDeep("RuongMoAni");
    DauLauAni = self.FindDeep("DauLauAni");
    ThuocAni = self.FindDeep("ThuocAni");
    TienAni = self.FindDeep("TienAni");
    openChestSound = BonusSound(self, "openChestSound");
    eatCoinSound = BonusSound(self, "eatCoinSound");
    skullSound = BonusSound(self, "skullSound");
    thuocSound = BonusSound(self, "thuocSound");
    if (auto* button = node().GetComponent<ui::Button>()) button->onClick.Add([this] { ClickMoHom(); });
}

void ItemHomBonusThanTai::SetID(int32_t id, Panel_BonusThanTai*) {
    Bind();
    idhom = id;
    // A box used before may still show its chest and content, so the four parts are hidden as the
    // closed sprite returns.
    ShowOwnSprite(true);
    for (engine::Node* part : {RuongMoAni, DauLauAni, ThuocAni, TienAni}) ShowIfThere(part, false);
}

void ItemHomBonusThanTai::ClickMoHom() {
    // The server answers a repeated or late tap; the box checks nothing.
    net::SendToServer::MoHomBonusThanTai(idhom);
}

void ItemHomBonusThanTai::HieuUngMoHom(int64_t content, bool close) {
    Bind();
    StartRoutine(OpenEffect(content, close));
}

void ItemHomBonusThanTai::ShowOwnSprite(bool show) {
    // Only the sprite is switched off; an inactive node would hide the chest and content below it
    // too.
    if (auto* sprite = node().GetComponent<ui::Sprite>()) sprite->SetEnabled(show);
}

engine::Routine ItemHomBonusThanTai::OpenEffect(int64_t content, bool close) {
    ShowOwnSprite(false);
    // The boxes shown at the end open silently.
    if (!close) PlayIfThere(openChestSound);
    RestartEffect(RuongMoAni);
    co_await engine::Wait(kChestSeconds);
    engine::AudioSource* sound = nullptr;
    // For content 5000 both tests fail, so after 1 s TienAni shows with 5000 formatted in its
    // first child's label.
    if (content == -1) {
        RestartEffect(DauLauAni);
        sound = skullSound;
    } else if (content == 0) {
        RestartEffect(ThuocAni);
        sound = thuocSound;
    } else if (TienAni) {
        TienAni->SetActive(true);
        if (auto* clips = TienAni->GetComponent<ui::ClipPlayer>(); clips && clips->clips.count(kGoldClip))
            clips->Play(kGoldClip);
        if (engine::Node* first = TienAni->Child(0))
            if (auto* label = first->GetComponent<ui::Label>())
                label->SetText(core::ToolFormat::Format_Money(content));
        sound = eatCoinSound;
    } else {
        // Without a TienAni part, gold still has its sound.
        sound = eatCoinSound;
    }
    // A box opened in play ends here with chest and content left showing. With `close` it waits
    // again, so 1 + 1 = 2 s after the start the closed sprite is back, the chest is hidden and the
    // content part stays on.
    if (!close) {
        PlayIfThere(sound);
        co_return;
    }
    co_await engine::Wait(kCloseAgainSeconds);
    ShowOwnSprite(true);
    ShowIfThere(RuongMoAni, false);
}

}  // namespace slots
