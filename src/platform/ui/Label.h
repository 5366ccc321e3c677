// A text widget: UTF-8 text with colour markup, font, size, alignment and overflow, optionally bound to a
// localization key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Markup.h"
#include "platform/ui/Widget.h"

namespace ui {

enum class TextAlignment { Left, Center, Right };

// What happens when the text does not fit the node's size.
enum class Overflow {
    ShrinkContent,  // printed smaller (ContentScale() < 1) until it fits
    ClampContent,   // cut at the node's rectangle
    ResizeFreely,   // the node takes the printed size (no wrapping)
    ResizeHeight,   // the width stays, lines wrap, the node takes the printed height
};

enum class TextEffect { None, Shadow, Outline };

class Label : public Widget {
  public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    Label() = default;
    ~Label() override;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "text", "key" (localization key), "font", "bitmapFont", "fontSize", "color",
    // "alignment" ("left"/"center"/"right"), "pivot" ("topLeft" ... "center" ... "bottomRight"),
    // "overflow" ("shrinkContent"/"clampContent"/"resizeFreely"/"resizeHeight"), "effect"
    // ("none"/"shadow"/"outline"), "effectColor", "supportMarkup" (default true), "spacingY".
    void ReadProperties(const nlohmann::json& properties) override;

    // The text shown, with its markup (the localized text when the label has a key).
    const std::string& Text() const { return text_; }
    // Sets the text and drops the localization key: the code now owns what the label says. When the
    // language changes, the parts of it that came from the table are translated (Localization::Retranslate).
    void SetText(std::string text);
    // The text without markup, as a person reads it (a bitmap font's glyphs).
    std::string PlainText() const;
    // The text split by colour markup, as shown (through the display filter, DisplayText.h). Run colours
    // already carry this label's colour and alpha; the renderer multiplies them by the panels' alpha only.
    // Without markup support: one run, as written.
    std::vector<TextRun> Runs() const;

    // Binds the label to a localization key: the text becomes the key's text now and again whenever the
    // language changes. An empty key unbinds.
    void SetKey(std::string key);
    const std::string& Key() const { return key_; }
    // Re-reads the key's text (the language changed or a new table was loaded), or translates a text set
    // in another language; while no table is loaded the text stays as it is.
    void Localize();

    const std::string& FontName() const { return font_; }
    void SetFontName(std::string font) {
        font_ = std::move(font);
        Relayout();
    }
    // A bitmap font drawn from an atlas; labels with one keep it when fonts are replaced. A font of
    // that name among ui::BitmapFonts draws the text as its symbols' sprites.
    const std::string& BitmapFont() const { return bitmapFont_; }
    void SetBitmapFont(std::string font) {
        bitmapFont_ = std::move(font);
        Relayout();
    }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    ui::Pivot Pivot() const { return pivot_; }
    void SetPivot(ui::Pivot pivot) { pivot_ = pivot; }
    ui::Overflow Overflow() const { return overflow_; }
    void SetOverflow(ui::Overflow overflow) {
        overflow_ = overflow;
        Relayout();
    }
    TextEffect Effect() const { return effect_; }
    void SetEffect(TextEffect effect) { effect_ = effect; }
    engine::Color EffectColor() const { return effectColor_; }
    void SetEffectColor(const engine::Color& color) { effectColor_ = color; }
    // The lower colour of a two-colour text, which blends from Color() at the top of each line to this at
    // its bottom. A label prints in Color() alone until one is set.
    engine::Color GradientBottom() const { return gradientBottom_; }
    void SetGradientBottom(const engine::Color& color) {
        gradientBottom_ = color;
        hasGradient_ = true;
    }
    bool HasGradient() const { return hasGradient_; }
    bool SupportMarkup() const { return supportMarkup_; }
    void SetSupportMarkup(bool support) { supportMarkup_ = support; }
    // Extra pixels between lines.
    int SpacingY() const { return spacingY_; }

    // The size the text prints at its font size, wrapped to the node's width unless it resizes freely.
    engine::Vec2 PrintedSize() const;
    // The lines as printed (wrapped like PrintedSize), without markup.
    std::vector<std::string> PrintedLines() const;
    // Below 1 when ShrinkContent has to print the text smaller to fit the node.
    float ContentScale() const;
    // The font size the text prints at: FontSize() unless ShrinkContent made it smaller.
    int PrintedFontSize() const;
    // Applies ResizeFreely / ResizeHeight to the node's size (setting the text does it too, once the label
    // is in the running tree).
    void Relayout();

  protected:
    Label(const Label&) = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The runs' texts joined: what is wrapped, measured and drawn.
    const std::string& ShownText() const;

    std::string text_;
    std::string key_;
    // The language text_ was written in; empty for a template's text, written in the table's first language.
    std::string textLanguage_;
    std::string font_ = kDefaultFont;
    std::string bitmapFont_;
    int fontSize_ = 20;
    int spacingY_ = 0;
    TextAlignment alignment_ = TextAlignment::Center;
    ui::Pivot pivot_ = ui::Pivot::Center;
    ui::Overflow overflow_ = ui::Overflow::ShrinkContent;
    TextEffect effect_ = TextEffect::None;
    engine::Color effectColor_{0, 0, 0, 1};
    engine::Color gradientBottom_{1, 1, 1, 1};
    bool hasGradient_ = false;
    bool supportMarkup_ = true;
    int languageListener_ = 0;
    bool attached_ = false;
    struct ShrinkCache {
        std::string text, font;
        int size = 0, spacing = 0;
        engine::Vec2 box;
        const void* metrics = nullptr;
        int result = 0;
    };
    mutable ShrinkCache shrinkCache_;
    struct ShownCache {
        bool valid = false;
        int64_t version = 0;
        bool markup = true;
        std::string text, font, shown;
    };
    mutable ShownCache shown_;  // set at Awake: before that the node may not be there to resize
};

}  // namespace ui
