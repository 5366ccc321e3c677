/*
 * Shows one banner for a seat: StartEffect hides all the parts, looks the kind up with SeatBanner
 * and turns on the winning or losing pair of animation and label. Labels receive a localization
 * key, not finished text. RestartAnimation also serves the result effect over the table.
 */
#include "table/effects/EffectWinLose.h"

#include <array>
#include <utility>

#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/effects/EffectParts.h"

namespace table {

std::optional<BannerOf> SeatBanner(HieuUng kind) {
    // The array size must match the number of rows. With fewer rows than the size, the rest would
    // be zero-filled, and a lookup of the enum's zero value could return a null key. The same key
    // may appear on both sides: "nhi" is a win for NhiThang and a loss for NhiThua.
    static const std::array<std::pair<HieuUng, BannerOf>, 20> kRows{{
        {HieuUng::Thang, {Banner::Win, "THANG"}},
        {HieuUng::Thua, {Banner::Lose, "THUA"}},
        {HieuUng::Nhat, {Banner::Win, "nhat"}},
        {HieuUng::NhiThang, {Banner::Win, "nhi"}},
        {HieuUng::NhiThua, {Banner::Lose, "nhi"}},
        {HieuUng::Ba, {Banner::Lose, "ba"}},
        {HieuUng::Bet, {Banner::Lose, "bet"}},
        {HieuUng::Hoa, {Banner::Lose, "hoa"}},
        {HieuUng::Mom, {Banner::Lose, "mom"}},
        {HieuUng::U, {Banner::Win, "u"}},
        {HieuUng::UTron, {Banner::Win, "utron"}},
        {HieuUng::UDen, {Banner::Win, "uden"}},
        {HieuUng::DenLang, {Banner::Lose, "denlang"}},
        {HieuUng::TaiLuot, {Banner::Lose, "tailuot"}},
        {HieuUng::AnChot, {Banner::Win, "anchot"}},
        {HieuUng::SapLang, {Banner::Win, "SapLang"}},
        {HieuUng::SapLangThua, {Banner::Lose, "SapLang"}},
        {HieuUng::BaoSamThanhCong, {Banner::Win, "baosamthanhcong"}},
        {HieuUng::BaoSamThatBai, {Banner::Lose, "BaoSamthatbai"}},
        {HieuUng::ChanSamThanhCong, {Banner::Win, "Chansamthanhcong"}},
    }};
    for (const auto& [k, row] : kRows) {
        if (k == kind) return row;
    }
    return std::nullopt;
}

// Passing the current clip name and loop flag back to Play repeats the clip without the caller
// having to know either.
void RestartAnimation(core::SkeletonAnimation& animation) {
    animation.Play(animation.AnimationName(), animation.Loop());
}

void EffectWinLose::StartEffect(HieuUng kind) {
    node().SetActive(true);
    SetShown(aniThang, false);
    SetShown(aniThua, false);
    SetShown(AniCong, false);
    SetShown(LblThang, false);
    SetShown(LblThua, false);
    // Cong has no row in the table, so it is handled before the lookup; its text borrows the
    // losing label.
    if (kind == HieuUng::Cong) {
        SetShown(AniCong, true);
        if (ui::Label* label = LblThua.Get()) {
            label->SetKey("Cong");
            label->node().SetActive(true);
        }
        return;
    }
    const std::optional<BannerOf> row = SeatBanner(kind);
    // A kind without a row leaves the node active with all its parts hidden.
    if (!row) return;
    const bool win = row->banner == Banner::Win;
    core::SkeletonAnimation* animation = (win ? aniThang : aniThua).Get();
    ui::Label* label = (win ? LblThang : LblThua).Get();
    if (animation) {
        animation->node().SetActive(true);
        // Thang names its clip outright, so it does not depend on the one selected earlier.
        if (kind == HieuUng::Thang) {
            animation->Play("animation", animation->Loop());
        } else {
            RestartAnimation(*animation);
        }
    }
    if (label) {
        label->SetKey(row->key);
        label->node().SetActive(true);
    }
}

}  // namespace table
