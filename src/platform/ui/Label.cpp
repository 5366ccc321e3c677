#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Props.h"
#include "platform/ui/TextMetrics.h"

namespace ui {

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return lines;
}

// Greedy word wrap; a word wider than the line stays whole on a line of its own.
std::vector<std::string> Wrap(const std::string& text, float width, const std::string& font, int size) {
    const TextMetrics& metrics = GetTextMetrics();
    std::vector<std::string> out;
    for (const std::string& paragraph : SplitLines(text)) {
        if (width <= 0 || metrics.Measure(paragraph, font, size).x <= width) {
            out.push_back(paragraph);
            continue;
        }
        std::string line;
        size_t begin = 0;
        while (begin <= paragraph.size()) {
            size_t end = paragraph.find(' ', begin);
            if (end == std::string::npos) end = paragraph.size();
            const std::string word = paragraph.substr(begin, end - begin);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && metrics.Measure(candidate, font, size).x > width) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            begin = end + 1;
        }
        out.push_back(line);
    }
    return out;
}

engine::Vec2 SizeOfLines(const std::vector<std::string>& lines, const std::string& font, int size,
                         int spacing) {
    const TextMetrics& metrics = GetTextMetrics();
    engine::Vec2 total;
    for (const std::string& line : lines) {
        const engine::Vec2 s = metrics.Measure(line, font, size);
        total.x = std::max(total.x, s.x);
        total.y += line.empty() ? static_cast<float>(size) : s.y;
    }
    if (lines.size() > 1) total.y += static_cast<float>(spacing) * static_cast<float>(lines.size() - 1);
    return total;
}

}  // namespace

std::unique_ptr<engine::Component> Label::Clone() const {
    auto copy = std::unique_ptr<Label>(new Label(*this));
    copy->languageListener_ = 0;
    copy->attached_ = false;
    return copy;
}

void Label::ReadProperties(const nlohmann::json& properties) {
    Widget::ReadProperties(properties);
    const std::string written = text_;
    props::Read(properties, "text", text_);
    if (text_ != written) textLanguage_.clear();
    props::Read(properties, "key", key_);
    props::Read(properties, "font", font_);
    props::Read(properties, "bitmapFont", bitmapFont_);
    props::Read(properties, "fontSize", fontSize_);
    fontSize_ = std::max(fontSize_, 1);
    props::Read(properties, "spacingY", spacingY_);
    props::ReadEnum(properties, "alignment", {"left", "center", "right"}, alignment_);
    ReadPivot(properties, "pivot", pivot_);
    props::ReadEnum(properties, "overflow", {"shrinkContent", "clampContent", "resizeFreely", "resizeHeight"},
                    overflow_);
    props::ReadEnum(properties, "effect", {"none", "shadow", "outline"}, effect_);
    props::Read(properties, "effectColor", effectColor_);
    props::Read(properties, "supportMarkup", supportMarkup_);
    if (!key_.empty() && Localization::HasLanguages()) {
        text_ = Localization::Get(key_);
    } else if (text_ != written) {
        Localize();
    }
}

void Label::SetText(std::string text) {
    key_.clear();
    text_ = std::move(text);
    textLanguage_ = Localization::Language();
    Relayout();
}

std::string Label::PlainText() const {
    // A bitmap font's text names its symbols ("1vang"); what shows, and is measured, is their glyphs.
    if (const auto* font = BitmapFonts::Find(bitmapFont_)) return ui::ShownText(*font, text_);
    return supportMarkup_ ? StripMarkup(text_) : text_;
}

std::vector<TextRun> Label::Runs() const {
    if (!supportMarkup_) {
        if (text_.empty()) return {};
        return {TextRun{DisplayText(text_, font_), GetColor()}};
    }
    // Run by run, so that a conversion never moves characters across a colour change.
    std::vector<TextRun> runs = ParseMarkup(text_, GetColor());
    for (TextRun& run : runs) run.text = DisplayText(run.text, font_);
    return runs;
}

const std::string& Label::ShownText() const {
    // Asked several times a frame (wrapping, shrinking, drawing): made again only when something it
    // depends on changed.
    const int64_t version = DisplayTextVersion();
    if (shown_.valid && shown_.version == version && shown_.markup == supportMarkup_ &&
        shown_.text == text_ && shown_.font == font_)
        return shown_.shown;
    std::string shown;
    for (const TextRun& run : Runs()) shown += run.text;
    shown_ = {true, version, supportMarkup_, text_, font_, std::move(shown)};
    return shown_.shown;
}

void Label::SetKey(std::string key) {
    key_ = std::move(key);
    textLanguage_ = Localization::Language();
    if (!Localization::HasLanguages() && !key_.empty()) {
        // Code that names a key says what the label means even before a table is loaded: it shows what
        // the lookup gives then, as a text set from the lookup would.
        text_ = Localization::Get(key_);
        Relayout();
        return;
    }
    Localize();
}

void Label::Localize() {
    // Before any table is loaded the text written in the scene is better than the bare key.
    if (!Localization::HasLanguages()) return;
    if (key_.empty()) {
        // Most texts are put together by code from key texts, names and money: those parts follow the
        // language as a bound label does, the rest stays.
        if (textLanguage_ == Localization::Language()) return;
        std::string again = Localization::Retranslate(text_, textLanguage_);
        textLanguage_ = Localization::Language();
        if (again == text_) return;
        text_ = std::move(again);
    } else {
        text_ = Localization::Get(key_);
    }
    Relayout();
}

void Label::SetFontSize(int size) {
    fontSize_ = std::max(size, 1);
    Relayout();
}

std::vector<std::string> Label::PrintedLines() const {
    const int size = PrintedFontSize();
    if (overflow_ == ui::Overflow::ResizeFreely || !attached_) return SplitLines(ShownText());
    return Wrap(ShownText(), node().size.x, font_, size);
}

engine::Vec2 Label::PrintedSize() const {
    return SizeOfLines(PrintedLines(), font_, PrintedFontSize(), spacingY_);
}

int Label::PrintedFontSize() const {
    if (overflow_ != ui::Overflow::ShrinkContent || !attached_) return fontSize_;
    const engine::Vec2 box = node().size;
    if (box.x <= 0 || box.y <= 0) return fontSize_;
    // A bitmap font prints one glyph for each symbol name ("4vang" is one "4"): its glyphs are what must
    // fit, not the names, which would shrink a short amount to a few pixels.
    const auto* bitmap = BitmapFonts::Find(bitmapFont_);
    const std::string glyphs = bitmap ? ui::ShownText(*bitmap, text_) : std::string();
    // The renderer asks every frame: remember the answer for the same shown text, font and box.
    const std::string& plain = bitmap ? glyphs : ShownText();
    if (shrinkCache_.size == fontSize_ && shrinkCache_.box == box && shrinkCache_.text == plain &&
        shrinkCache_.font == font_ && shrinkCache_.spacing == spacingY_ &&
        shrinkCache_.metrics == &GetTextMetrics()) {
        return shrinkCache_.result;
    }
    auto fits = [&](int size) {
        const engine::Vec2 printed = SizeOfLines(Wrap(plain, box.x, font_, size), font_, size, spacingY_);
        return printed.x <= box.x && printed.y <= box.y;
    };
    // Smaller fonts wrap differently, so sizes are tried rather than scaled once; the largest that fits wins.
    int result = fontSize_;
    if (!fits(fontSize_)) {
        int lo = 1, hi = fontSize_ - 1;
        result = 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (fits(mid)) {
                result = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    shrinkCache_ = {plain, font_, fontSize_, spacingY_, box, &GetTextMetrics(), result};
    return result;
}

float Label::ContentScale() const {
    return static_cast<float>(PrintedFontSize()) / static_cast<float>(fontSize_);
}

void Label::Relayout() {
    if (!attached_) return;
    if (overflow_ == ui::Overflow::ResizeFreely) {
        node().size = SizeOfLines(SplitLines(ShownText()), font_, fontSize_, spacingY_);
    } else if (overflow_ == ui::Overflow::ResizeHeight) {
        node().size.y =
            SizeOfLines(Wrap(ShownText(), node().size.x, font_, fontSize_), font_, fontSize_, spacingY_).y;
    }
}

void Label::Awake() {
    attached_ = true;
    Relayout();
}

void Label::OnEnable() {
    if (languageListener_ == 0) languageListener_ = Localization::AddListener([this] { Localize(); });
    // The language may have changed while the label was hidden.
    Localize();
}

Label::~Label() {
    OnDisable();
}

void Label::OnDisable() {
    if (languageListener_ != 0) Localization::RemoveListener(languageListener_);
    languageListener_ = 0;
}

}  // namespace ui
