/*
 * Checks the widgets from three sides: built by name from JSON properties, driven by pointer and
 * key events, and called directly. The pointer tests place boxes centred on known points, step one
 * frame so that the widgets are in place, then send events and read the sprite, label or callback
 * log that the widget changed. Toggle groups and the source of native sprite sizes are reached
 * through static calls, so they are not tied to one node.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace {

class WidgetsTest : public ui_test::UiFixture {};

TEST_F(WidgetsTest, EveryWidgetIsMadeByNameReadsItsPropertiesAndClones) {
    // The factory knows these names because the fixture's SetUp registers the widgets. Each one
    // must also accept a property object holding nothing but its type, and give a clone.
    for (const char* type : {"Label",         "Sprite",          "SpriteAnimation",
                             "Texture",       "Panel",           "Collider",
                             "Button",        "Toggle",          "Input",
                             "ProgressBar",   "Slider",          "ScrollView",
                             "Grid",          "Table",           "PopupList",
                             "DragDropItem",  "DragDropSurface", "TweenAlpha",
                             "TweenPosition", "SpringPosition",  "CenterOnChild"}) {
        auto made = engine::ComponentFactory::Make(type);
        ASSERT_NE(made, nullptr) << type;
        made->ReadProperties(nlohmann::json{{"type", type}});
        EXPECT_NE(made->Clone(), nullptr) << type;
    }
    auto made = engine::ComponentFactory::Make("Label");
    // The key fontSize_typo matches no property and must neither stop the reading nor change the
    // font size, which stays 32.
    made->ReadProperties(nlohmann::json::parse(R"({"type": "Label", "text": "[FF0000]Hi[-]", "fontSize": 32,
        "color": "00FF00", "alignment": "left", "overflow": "resizeFreely", "effect": "outline",
        "pivot": "topLeft", "font": "NotoSansMyanmar", "fontSize_typo": 3, "supportMarkup": true})"));
    auto* label = dynamic_cast<ui::Label*>(made.get());
    ASSERT_NE(label, nullptr);
    auto clone = label->Clone();
    // The clone goes through the same checks as its original, so a property that Clone leaves out
    // shows up here. Text() gives back the markup as written, tags included.
    for (auto* l : {label, dynamic_cast<ui::Label*>(clone.get())}) {
        EXPECT_EQ(l->Text(), "[FF0000]Hi[-]");
        EXPECT_EQ(l->FontSize(), 32);
        EXPECT_EQ(l->FontName(), "NotoSansMyanmar");
        EXPECT_EQ(l->GetColor(), engine::Color::FromBytes(0, 255, 0));
        EXPECT_EQ(l->Alignment(), ui::TextAlignment::Left);
        EXPECT_EQ(l->Overflow(), ui::Overflow::ResizeFreely);
        EXPECT_EQ(l->Effect(), ui::TextEffect::Outline);
        EXPECT_EQ(l->Pivot(), ui::Pivot::TopLeft);
    }
}

TEST_F(WidgetsTest, WrongPropertyTypesKeepDefaults) {
    auto made = engine::ComponentFactory::Make("Sprite");
    // A number for a name, a text for an amount, an unknown word for a method and a colour that is
    // not hex: each leaves its own property at the default, and none of them makes the reading
    // throw.
    made->ReadProperties(nlohmann::json::parse(
        R"({"type": "Sprite", "spriteName": 5, "fillAmount": "full", "fillMethod": "diagonal", "color": "nothex"})"));
    auto* sprite = dynamic_cast<ui::Sprite*>(made.get());
    EXPECT_EQ(sprite->SpriteName(), "");
    EXPECT_FLOAT_EQ(sprite->FillAmount(), 1);
    EXPECT_EQ(sprite->FillMethod(), ui::FillMethod::None);
    EXPECT_EQ(sprite->GetColor(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(WidgetsTest, ButtonSwapsItsSpriteForHoverPressAndDisabled) {
    engine::Node& n = Box(PanelNode("p", 0), "btn", {0, 0}, {100, 50});
    // Nothing else names btn_normal: the button takes the picture the sprite already has as the
    // one to return to.
    n.AddComponent<ui::Sprite>().SetSpriteName("btn_normal");
    auto& button = n.AddComponent<ui::Button>();
    button.SetHoverSprite("btn_hover");
    button.SetPressedSprite("btn_down");
    button.SetDisabledSprite("btn_off");
    Step();
    auto* sprite = n.GetComponent<ui::Sprite>();
    input().PointerMove({0, 0});
    EXPECT_EQ(sprite->SpriteName(), "btn_hover");
    input().PointerDown({0, 0});
    EXPECT_EQ(sprite->SpriteName(), "btn_down");
    input().PointerUp({0, 0});
    // The pointer is still over the button after the release, so it goes back to the hover picture
    // and not to the normal one.
    EXPECT_EQ(sprite->SpriteName(), "btn_hover");
    // The box spans x from -50 to 50, so 500 is well outside it.
    input().PointerMove({500, 0});
    EXPECT_EQ(sprite->SpriteName(), "btn_normal");
    button.SetInteractable(false);
    EXPECT_EQ(sprite->SpriteName(), "btn_off");
    button.SetInteractable(true);
    EXPECT_EQ(sprite->SpriteName(), "btn_normal");
}

TEST_F(WidgetsTest, APixelPerfectSpriteTakesTheSizeOfItsArtOnlyWhenTheArtIsKnown) {
    engine::Node& n = Top("symbol");
    n.size = {10, 20};
    auto& sprite = n.AddComponent<ui::Sprite>();
    sprite.SetSpriteName("orange");
    EXPECT_FALSE(sprite.MakePixelPerfect());  // nobody knows the art yet
    EXPECT_EQ(n.size, (engine::Vec2{10, 20}));

    // The source is asked with atlas and name together and answers nullopt for art it does not
    // know. MakePixelPerfect then returns false and leaves the node's size alone.
    ui::Sprite::SetNativeSizeSource([](const std::string& atlas, const std::string& name) {
        return atlas == "fruit" && name == "orange" ? std::optional<engine::Vec2>(engine::Vec2{131, 97})
                                                    : std::nullopt;
    });
    EXPECT_FALSE(sprite.MakePixelPerfect());  // the same name in another atlas is other art
    sprite.SetAtlas("fruit");
    EXPECT_TRUE(sprite.MakePixelPerfect());
    EXPECT_EQ(n.size, (engine::Vec2{131, 97}));
    sprite.SetSpriteName("lime");
    // The size is set by hand again because the successful call above changed it to 131 by 97;
    // otherwise an untouched size could not be told from a resized one.
    n.size = {10, 20};
    EXPECT_FALSE(sprite.MakePixelPerfect());
    EXPECT_EQ(n.size, (engine::Vec2{10, 20}));
    // The source is static and would otherwise stay in place for the tests that follow.
    ui::Sprite::SetNativeSizeSource(nullptr);
}

TEST_F(WidgetsTest, TogglesOfAGroupKeepOneOn) {
    engine::Node& p = PanelNode("p", 0);
    std::string changes;
    std::vector<ui::Toggle*> toggles;
    for (const char* name : {"English", "Myanmar (Unicode)", "Myanmar (Zawgyi)"}) {
        // The boxes are centred at y = 100, 0 and -100 and are 50 high, so a tap at (0, 0) hits
        // the second one and no other.
        engine::Node& n = Box(p, name, {0, 100.0f - 100 * static_cast<float>(toggles.size())}, {200, 50});
        auto& t = n.AddComponent<ui::Toggle>();
        t.SetGroup(7);
        t.onChange.Add([&changes, name](bool on) { changes += std::string(name) + (on ? "+" : "-") + ";"; });
        toggles.push_back(&t);
    }
    auto& loner = Box(p, "sound", {400, 0}, {50, 50}).AddComponent<ui::Toggle>();
    Step();

    toggles[0]->Set(true);
    Tap({0, 0});  // the Unicode entry
    // The toggle that loses its place reports before the one that takes it: "English-" comes ahead
    // of "Myanmar (Unicode)+".
    EXPECT_EQ(changes, "English+;English-;Myanmar (Unicode)+;");
    EXPECT_EQ(ui::Toggle::ActiveOfGroup(7), toggles[1]);
    Tap({0, 0});  // clicking the one that is on keeps it on
    EXPECT_TRUE(toggles[1]->Value());
    EXPECT_EQ(changes, "English+;English-;Myanmar (Unicode)+;");

    // With this option the tap that was ignored above switches the toggle off, and the group is
    // left with none on.
    toggles[1]->SetOptionCanBeNone(true);
    Tap({0, 0});
    EXPECT_EQ(ui::Toggle::ActiveOfGroup(7), nullptr);

    // At x = 400 this box lies clear of the group's, which end at x = 100. The first tap turns it
    // on and the second turns it off.
    Tap({400, 0});
    Tap({400, 0});
    EXPECT_FALSE(loner.Value());  // without a group a toggle flips
    EXPECT_TRUE(toggles[2]->Group() == 7 && !toggles[2]->Value());
}

TEST_F(WidgetsTest, PasswordInputShowsStarsAndKeepsTheText) {
    engine::Node& n = Box(PanelNode("p", 0), "txtPassword", {0, 0}, {300, 50});
    auto& label = n.CreateChild("label").AddComponent<ui::Label>();
    auto& field = n.AddComponent<ui::Input>();
    field.SetInputType(ui::InputType::Password);
    field.SetMaxLength(6);
    std::vector<std::string> changes;
    field.onChange.Add([&](const std::string& v) { changes.push_back(v); });
    Step();

    // The limit of six cuts after m, ậ, t, [, F, F. The whole text arrives as one insertion, so
    // onChange fires once, with the cut value. The field also keeps the focus: the key presses
    // below name no node and still reach it.
    ASSERT_TRUE(input().Type(n, "mật[FF0000]khẩu"));
    EXPECT_EQ(field.Value(), "mật[FF");  // six characters, not six bytes
    EXPECT_EQ(label.Text(), "******");
    EXPECT_EQ(changes, (std::vector<std::string>{"mật[FF"}));
    input().KeyPressed(ui::Key::Backspace);
    EXPECT_EQ(field.Value(), "mật[F");
    // Changing the type redraws the label at once, without a frame in between, from the real text
    // that the stars stood for.
    field.SetInputType(ui::InputType::Standard);
    EXPECT_EQ(label.Text(), "mật[F");
    ASSERT_EQ(label.Runs().size(), 1u);  // typed brackets never become markup
    EXPECT_EQ(label.Runs()[0].text, "mật[F");

    std::string submitted;
    field.onSubmit.Add([&](const std::string& v) { submitted = v; });
    input().KeyPressed(ui::Key::Enter);
    EXPECT_EQ(submitted, "mật[F");
}

TEST_F(WidgetsTest, InputFiltersWhatIsTyped) {
    auto& field = Top("field").AddComponent<ui::Input>();
    // Some filters depend on what is already in the field. Integer takes a minus only in first
    // place, so "-12-3a4" keeps "-1234"; Float takes only the first point and EmailAddress only
    // the first @. Name drops the digit but keeps the space on each side of it, which leaves two
    // in a row.
    struct Case {
        ui::CharacterFilter filter;
        const char* typed;
        const char* kept;
    } cases[] = {
        {ui::CharacterFilter::None, "a b\n\tc", "a bc"},
        {ui::CharacterFilter::Integer, "-12-3a4", "-1234"},
        {ui::CharacterFilter::Float, "1.2.3", "1.23"},
        {ui::CharacterFilter::Alphanumeric, "ab_c 1é", "abc1"},
        {ui::CharacterFilter::Username, "Bob_99 !", "Bob_99"},
        {ui::CharacterFilter::EmailAddress, "a@b@c.d", "a@bc.d"},
        {ui::CharacterFilter::Name, "Thảo 2 O'Neil", "Thảo  O'Neil"},
    };
    for (const auto& c : cases) {
        // Insert adds to the text that is there, so a leftover minus, point or @ from the case
        // before would change what the next filter lets in.
        field.SetValue("");
        field.SetFilter(c.filter);
        field.Insert(c.typed);
        EXPECT_EQ(field.Value(), c.kept) << c.typed;
    }
    field.SetFilter(ui::CharacterFilter::None);
    field.SetValue("");
    // 0xC3 opens a two-byte UTF-8 sequence, and its second byte never comes.
    field.Insert("ok\xC3");  // a broken byte at the end is dropped
    EXPECT_EQ(field.Value(), "ok");
}

TEST_F(WidgetsTest, SliderTakesItsValueFromThePointerInSteps) {
    engine::Node& n = Box(PanelNode("p", 0), "volume", {0, 0}, {200, 20});
    auto& fill = n.CreateChild("fill").AddComponent<ui::Sprite>();
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    auto& slider = n.AddComponent<ui::Slider>();
    slider.SetForeground(&fill);
    // Five steps count the positions, both ends included, so neighbours are 1 / (5 - 1) apart.
    slider.SetSteps(5);  // 0, 0.25, 0.5, 0.75, 1
    std::vector<float> values;
    slider.onChange.Add([&](float v) { values.push_back(v); });
    Step();

    // The box is 200 wide around x = 0, so the raw value is (-45 + 100) / 200 = 0.275.
    input().PointerDown({-45, 0});  // 0.275 -> 0.25
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    // (60 + 100) / 200 = 0.8, which is nearest to 0.75.
    input().PointerMove({60, 0});
    // The drag holds on to the slider beyond its edge at x = 100, and the value is clamped to 1.
    input().PointerMove({500, 0});
    input().PointerUp({500, 0});
    // The release at the same point adds no fourth entry, because the value did not change.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1);
}

}  // namespace
