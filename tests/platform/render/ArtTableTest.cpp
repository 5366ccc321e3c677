// The art table: how a name finds its rule, what a broken table keeps, and what the drawn kinds look like on
// screen (a door's word in the player's language, a die's pips, an icon from a set, a button's caption).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/render/ArtTable.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Texture.h"
#include "support/LogCapture.h"

namespace {

using testing_support::Rgb;

// A star may stand for no characters, so "btn_*" takes "btn_". The text around it must still be
// there in full: "cua_*_big" needs two underscores, and "cua_big" has one.
TEST(ArtTableGlob, MatchesWholeNamesWithStars) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"btn_*", "btn_ok", true},       {"btn_*", "btn_", true},
        {"btn_*", "xbtn_ok", false},     {"*_bich", "10_bich", true},
        {"*_bich", "10_bichx", false},   {"cua_*_big", "cua_caothap_big", true},
        {"cua_*_big", "cua_big", false}, {"chip", "chip", true},
        {"chip", "chip1", false},        {"*", "", true},
        {"a*b*c", "aXbYbZc", true},      {"a*b*c", "aXbYbZ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(render::GlobMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// "btn_ok" fits both families and takes the first listed, a button. "btnOk" has no underscore, so
// it falls through to "btn*" and is a badge.
TEST(ArtTableLookup, AnExactNameWinsOverFamiliesAndFamiliesGoInOrder) {
    const auto table = render::ArtTable::Parse(R"({
        "sprites": {"btn_close": {"draw": "close"}},
        "families": [{"match": "btn_*", "draw": "button"}, {"match": "btn*", "draw": "badge"}]
    })");
    ASSERT_NE(table.Find("btn_close"), nullptr);
    EXPECT_EQ(table.Find("btn_close")->draw, render::ArtRule::Draw::Close);
    EXPECT_EQ(table.Find("btn_ok")->draw, render::ArtRule::Draw::Button);
    EXPECT_EQ(table.Find("btnOk")->draw, render::ArtRule::Draw::Badge);
    EXPECT_EQ(table.Find("chip1"), nullptr);
}

// Each bad entry fails in its own way: an unknown draw kind, a colour that isn't hex, no draw
// kind, and a family without a pattern. None of them may take its neighbours down with it.
TEST(ArtTableLookup, ABrokenEntryIsSkippedAndLoggedTheRestLoads) {
    testing_support::LogCapture log;
    const auto table = render::ArtTable::Parse(R"({
        "sprites": {
            "good": {"draw": "dice", "fill": "#102030"},
            "typo": {"draw": "dise"},
            "badcolour": {"draw": "badge", "fill": "red"},
            "nodraw": {"fill": "#ffffff"}
        },
        "families": [{"draw": "panel"}, {"match": "x*", "draw": "mark"}]
    })");
    ASSERT_NE(table.Find("good"), nullptr);
    // Hex pairs become fractions of 255: the green of #102030 is 0x20, which is 32 / 255, about
    // 0.125.
    EXPECT_NEAR(table.Find("good")->fill->g, 0x20 / 255.0f, 1e-4);
    EXPECT_EQ(table.Find("typo"), nullptr);
    EXPECT_EQ(table.Find("badcolour"), nullptr);
    EXPECT_EQ(table.Find("nodraw"), nullptr);
    // Found through "x*", which is listed after the family without a pattern, so the list is read
    // on past a bad member.
    EXPECT_NE(table.Find("xylo"), nullptr);
    EXPECT_TRUE(log.Has({"typo"}));
    EXPECT_TRUE(log.Has({"badcolour"}));
    // Text that isn't JSON and a file that doesn't exist both give an empty table, not an
    // exception.
    EXPECT_TRUE(render::ArtTable::Parse("not json").Empty());
    EXPECT_TRUE(render::ArtTable::LoadFile("/nonexistent/sprites.json").Empty());
}

// A literal "#" is replaced by the run of digits at the end of the name, so "LevelTB12" gives "12"
// and "Level" gives nothing. Dice read their face from the name in the same way, unless the rule
// sets pips itself.
TEST(ArtTableWords, AHashShowsTheNumberTheNameEndsWithAndDiceTakeTheirFaceFromTheName) {
    render::ArtRule badge;
    badge.draw = render::ArtRule::Draw::Mark;
    badge.literal = "#";
    EXPECT_EQ(render::ArtFor(badge, "LevelTB12", nullptr, "").text, "12");
    EXPECT_EQ(render::ArtFor(badge, "Level7", nullptr, "").text, "7");
    EXPECT_EQ(render::ArtFor(badge, "Level", nullptr, "").text, "");
    render::ArtRule die;
    die.draw = render::ArtRule::Draw::Dice;
    EXPECT_EQ(render::ArtFor(die, "xucxac5", nullptr, "").pips, 5);
    EXPECT_EQ(render::ArtFor(die, "icon_xx3", nullptr, "").pips, 3);
    die.pips = 2;
    EXPECT_EQ(render::ArtFor(die, "xucxac5", nullptr, "").pips, 2) << "a face the table gives wins";
}

// An icon set in the form the installed packages use, with one plain square and an alias of it.
std::string WriteIconSet(const std::string& dir) {
    // An ofstream doesn't create missing folders, so the folder has to exist before the file is
    // opened.
    std::filesystem::create_directories(dir + "/set");
    // "square" is painted in currentColor and so takes the caller's ink, while "red" names its own
    // colour. The 10 by 10 size stands at the top level, for the set as a whole.
    std::ofstream(dir + "/set/icons.json") << R"({"prefix": "t", "width": 10, "height": 10,
        "icons": {"square": {"body": "<path fill=\"currentColor\" d=\"M0 0h10v10H0z\"/>"},
                  "red": {"body": "<path fill=\"#ff0000\" d=\"M0 0h10v10H0z\"/>"}},
        "aliases": {"box": {"parent": "square"}}})";
    return dir;
}

TEST(IconLibrary, GivesAWholeSvgInTheInkAndFollowsAliases) {
    const std::string dir = WriteIconSet(::testing::TempDir() + "icons-" + std::to_string(::getpid()));
    // The file for "gone" doesn't exist. The library must still be built and serve "t"; the
    // missing set shows up later, as icons that aren't found.
    render::IconLibrary icons(dir, {{"t", "set/icons.json"}, {"gone", "missing/icons.json"}});
    // One call covers three steps: "box" leads to the body of "square", the set's size becomes the
    // viewBox, and the ink {1, 0, 0, 1} replaces currentColor as #ff0000.
    const auto svg = icons.Svg("t:box", {1, 0, 0, 1});
    ASSERT_TRUE(svg);
    EXPECT_NE(svg->find("viewBox=\"0 0 10 10\""), std::string::npos) << *svg;
    EXPECT_NE(svg->find("fill=\"#ff0000\""), std::string::npos) << *svg;
    EXPECT_EQ(svg->find("currentColor"), std::string::npos);
    // Three ways to miss: an icon its set lacks, a set whose file is missing, and a name without a
    // prefix. Each gives an empty result.
    EXPECT_FALSE(icons.Svg("t:nothing", {1, 1, 1, 1}));
    EXPECT_FALSE(icons.Svg("gone:square", {1, 1, 1, 1}));
    EXPECT_FALSE(icons.Svg("noprefix", {1, 1, 1, 1}));

    // Keeping only the icons a table uses still finds them, an alias among them.
    render::IconLibrary kept(dir, {{"t", "set/icons.json"}}, {"t:box", "t:red"});
    // The alias must bring its parent's body along, although the parent can't be asked for by its
    // own name in this library.
    EXPECT_TRUE(kept.Svg("t:box", {1, 1, 1, 1}));
    EXPECT_TRUE(kept.Svg("t:red", {1, 1, 1, 1}));
    EXPECT_FALSE(kept.Svg("t:square", {1, 1, 1, 1})) << "an icon no rule names was kept";
}

// A renderer over an asset folder of its own, holding an art table, a localization table with a word in two
// languages, and the small icon set above.
class ArtDrawTest : public testing_support::RenderFixture {
  protected:
    // Root against which the table's "set/icons.json" is found; kept apart from the asset folder.
    std::string iconDir;

    // The order matters: the table, the words and the icons are in place before the renderer is
    // made, and the base SetUp runs first because the renderer takes its engine, screen and fonts.
    // A test that needs another rule adds it to the JSON here.
    void SetUp() override {
        assetDir = ::testing::TempDir() + "art-assets-" + std::to_string(::getpid());
        std::filesystem::create_directories(assetDir + "/art");
        std::ofstream(assetDir + "/art/sprites.json") << R"({
            "iconSets": {"t": "set/icons.json"},
            "sprites": {
                "door_even": {"draw": "door", "text": "word_even", "fill": "#1e4d9c", "rim": "#e0b84a"},
                "red_icon": {"draw": "icon", "icon": "t:red"},
                "btn_go": {"draw": "button", "text": "word_even", "icon": "t:square", "fill": "#206020"},
                "btn_red": {"draw": "button", "icon": "t:red", "fill": "#206020"},
                "lit": {"draw": "door", "fill": "#00000000", "rim": "#ffd84a"},
                "pic/1": {"draw": "seat", "icon": "t:red", "initials": true, "rim": "#e0b84a"},
                "pic/2": {"draw": "seat", "icon": "t:square", "initials": true, "ink": "#2040ff", "rim": "#e0b84a"},
                "pic/3": {"draw": "seat", "icon": "t:gone", "initials": true, "rim": "#e0b84a"},
                "pill": {"draw": "badge", "text": "word_even", "fill": "#206020", "ink": "#ffffff"}
            },
            "families": [{"match": "die*", "draw": "dice"}, {"match": "chip*", "draw": "chip", "fill": "#2060c0"}, {"match": "face/*", "draw": "seat", "rim": "#e0b84a"},
                         {"match": "pic/*", "draw": "seat", "initials": true, "fill": "#1b1f2a", "rim": "#e0b84a"}]
        })";
        ASSERT_TRUE(ui::Localization::LoadCsv(
            "KEY,English,Myanmar\nword_even,EVEN,\xE1\x80\x85\xE1\x80\xAF\xE1\x80\xB6\n"));
        ui::Localization::SetLanguage("English");
        iconDir = WriteIconSet(::testing::TempDir() + "art-icons-" + std::to_string(::getpid()));
        RenderFixture::SetUp();
        render::RendererOptions options;
        options.drawEveryFrame = false;
        // Opaque black, so a spot where nothing was drawn reads as 0 in each channel. Several
        // checks below rely on that.
        options.background = {0, 0, 0, 1};
        options.assetDir = assetDir;
        options.iconDir = iconDir;
        renderer = std::make_unique<render::Renderer>(engine, *screen, fonts, options);
    }
    // The words and the language are static state that outlives the fixture, so they are dropped
    // here to keep them from the next test.
    void TearDown() override {
        RenderFixture::TearDown();
        ui::Localization::Forget();
    }

    // Pixels of a design rectangle that are bright and nearly grey: white words on a coloured door.
    int WhiteIn(float x0, float y0, float x1, float y1) const {
        int count = 0;
        // Samples one point per design unit, with x1 and y1 left out. The door's area of 220 by 90
        // gives 19800 samples, so the thresholds in the tests are counts of samples, not
        // percentages.
        for (float y = y0; y < y1; ++y) {
            for (float x = x0; x < x1; ++x) {
                const Rgb p = At(x, y);
                if (std::min({p.r, p.g, p.b}) > 200) ++count;
            }
        }
        return count;
    }
};

TEST_F(ArtDrawTest, ADoorShowsItsWordAndRedrawsItWhenTheLanguageChanges) {
    engine::Node& top = Top("Top");
    SpriteAt(top, "door", "door_even", {0, 0}, {240, 110});
    Step();
    DrawNow();
    // Near a corner of the 240 by 110 door, clear of both the word and the rim, so this reads the
    // fill #1e4d9c, whose blue is 156.
    const Rgb body = At(-100, -40);
    EXPECT_GT(body.b, 120) << "the door's blue";
    const int english = WhiteIn(-110, -45, 110, 45);
    EXPECT_GT(english, 150) << "EVEN in white";
    // A copy, because the next draw writes into pixels again.
    const std::vector<uint8_t> before = pixels;

    // Nothing touches the sprite itself here. The change of language alone has to make the
    // renderer draw the door's art anew.
    ui::Localization::SetLanguage("Myanmar");
    Step();
    DrawNow();
    EXPECT_GT(WhiteIn(-110, -45, 110, 45), 40) << "the Myanmar word";
    EXPECT_NE(pixels, before) << "the door kept the English word after the language changed";
}

TEST_F(ArtDrawTest, DiceShowTheirFacesPips) {
    // Face 1: one red pip in the middle. Face 6: two columns of three dark pips, nothing in the middle.
    engine::Node& top = Top("Top");
    SpriteAt(top, "one", "die1", {-200, 0}, {100, 100});
    SpriteAt(top, "six", "die6", {200, 0}, {100, 100});
    Step();
    DrawNow();
    // The names "die1" and "die6" match the "die*" family, whose rule sets no pips, so the faces
    // come from the digits.
    const Rgb centreOne = At(-200, 0);
    EXPECT_GT(centreOne.r, 150);
    EXPECT_LT(centreOne.g, 80);
    const Rgb centreSix = At(200, 0);
    EXPECT_GT(std::min({centreSix.r, centreSix.g, centreSix.b}), 200) << "face 6 has no middle pip";
    // Six samples, 27 units off the centre of a die 100 wide: columns at x 173 and 227, with three
    // rows in each.
    for (float dy : {-27.0f, 0.0f, 27.0f}) {
        for (float dx : {-27.0f, 27.0f}) {
            const Rgb pip = At(200 + dx, dy);
            EXPECT_LT(std::max({pip.r, pip.g, pip.b}), 60) << dx << "," << dy;
        }
    }
}

// The icon's body fills its whole viewBox in its own red, so the centre is red although the rule
// gives no ink.
TEST_F(ArtDrawTest, AnIconIsRasterisedFromItsSet) {
    engine::Node& top = Top("Top");
    SpriteAt(top, "icon", "red_icon", {0, 0}, {80, 80});
    Step();
    DrawNow();
    const Rgb p = At(0, 0);
    EXPECT_GT(p.r, 200);
    EXPECT_LT(std::max(p.g, p.b), 40);
}

TEST_F(ArtDrawTest, AButtonOrBadgeDrawsItsWordsUnlessItsNodeShowsWords) {
    // Both kinds have "word_even" as their text, and btn_go has an icon besides. The same rule
    // about labels must hold for each.
    for (const char* sprite : {"btn_go", "pill"}) {
        SCOPED_TRACE(sprite);
        engine::Node& top = Top(std::string("Top") + sprite);
        SpriteAt(top, "bare", sprite, {-250, 0}, {240, 80});
        ui::Sprite& labelled = SpriteAt(top, "labelled", sprite, {250, 0}, {240, 80});
        // A black label, so that every white pixel on the sprite is its drawn words.
        ui::Label& caption = LabelAt(labelled.node(), "caption", "", {0, 0}, {200, 60});
        caption.SetColor({0, 0, 0, 1});
        Step();
        DrawNow();
        // The sprite spans x from -370 to -130. The sampled area stays 30 units inside that, which
        // keeps the rim out of the count.
        EXPECT_GT(WhiteIn(-340, -20, -160, 20), 60) << "the words on the bare one";
        EXPECT_GT(WhiteIn(160, -20, 340, 20), 60) << "an empty label shows no words: the sprite's stay";

        // A plate hung under the label it backs, drawn beneath it.
        ui::Label& named = LabelAt(top, "named", "", {0, 200}, {200, 60});
        named.SetColor({0, 0, 0, 1});
        ui::Sprite& plate = SpriteAt(named.node(), "plate", sprite, {0, 0}, {240, 80});
        // The plate is a child of the label, so a lower depth is what puts it beneath its parent's
        // text.
        plate.node().depth = -1;

        // The labels get their text only after a first draw, so this also checks that art already
        // drawn with words is replaced by art without them.
        caption.SetText("GO");
        named.SetText("Foul");
        Step();
        DrawNow();
        // A few samples are allowed for stray bright pixels; the word itself gave more than 60 in
        // an area of this size.
        EXPECT_LT(WhiteIn(160, -20, 340, 20), 5) << "the sprite's words doubled its node's own";
        EXPECT_LT(WhiteIn(-90, 180, 90, 220), 5) << "the plate's words under its label's";
        // The next pass puts its sprites in the same places, so this pass's nodes have to be gone
        // first.
        top.Destroy();
        Step();
    }
}

// Words on a button's face replace its icon; a caption under it or a count on its corner leaves the icon
// (the mini games' ring buttons are named under their faces).
TEST_F(ArtDrawTest, AButtonKeepsItsIconUnlessALabelLiesOnItsFace) {
    // The button is 90 wide, so its face reaches 45 from the centre, and the label is 40 by 10. At
    // {0, -55} it spans y from -60 to -50, off the face. At {35, 35} it spans x from 15 to 55 and
    // sticks out over the edge. At {10, -15} it lies wholly inside, and the icon goes.
    const struct {
        engine::Vec2 label;
        bool icon;
    } cases[] = {{{0, -55}, true}, {{35, 35}, true}, {{0, 0}, false}, {{10, -15}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label.x << "," << c.label.y);
        engine::Node& top = Top("Top");
        ui::Sprite& button = SpriteAt(top, "button", "btn_red", {0, 0}, {90, 90});
        // The text has to be there to count as words, but its alpha is 0, so the middle shows the
        // button's own art.
        LabelAt(button.node(), "lbl", "Go", {c.label.x, c.label.y}, {40, 10}, 8).SetColor({0, 0, 0, 0});
        Step();
        DrawNow();
        const Rgb middle = At(0, 0);
        // Red means the icon is drawn; without it the middle shows the green fill #206020, whose
        // red is just 32.
        EXPECT_EQ(middle.r > 200 && middle.g < 60, c.icon) << int(middle.r) << " " << int(middle.g);
        top.Destroy();
        Step();
    }
}

// The value comes from the name: "chip_5000" matches "chip*", and that rule has no text of its
// own.
TEST_F(ArtDrawTest, AChipWithALabelOfItsOwnLeavesOutTheValueAndDarkensItsMiddleForTheWords) {
    engine::Node& top = Top("Top");
    SpriteAt(top, "bare", "chip_5000", {-200, 0}, {100, 100});
    ui::Sprite& labelled = SpriteAt(top, "labelled", "chip_5000", {200, 0}, {100, 100});
    // The label is see-through: what shows in the middle is the chip's own art.
    LabelAt(labelled.node(), "stake", "5,000", {0, 0}, {10, 10}, 8).SetColor({1, 1, 1, 0});
    Step();
    DrawNow();
    // Looks at 36 by 24 samples, 864 in all, and splits them by whether the brightest channel is
    // below 150. The dark and the light counts for one chip add up to 864, so no light samples
    // means that the whole middle is dark.
    auto countIn = [this](float cx, bool dark) {
        int count = 0;
        for (float y = -12; y < 12; ++y)
            for (float x = cx - 18; x < cx + 18; ++x)
                count += (std::max({At(x, y).r, At(x, y).g, At(x, y).b}) < 150) == dark;
        return count;
    };
    EXPECT_GT(countIn(-200, true), 20) << "the value, dark on a bare chip's white middle";
    EXPECT_GT(countIn(-200, false), 300) << "a bare chip's white middle";
    // A white middle, or the value drawn on it, would hide or blur the label's white words.
    EXPECT_EQ(countIn(200, false), 0) << "a labelled chip's middle is dark and holds no value of its own";
}

// The fill of "lit" has alpha 00, so its inside must add nothing to the door below. The checks on
// the door's blue and its word use the same limits as for a door without a frame.
TEST_F(ArtDrawTest, ALitDoorIsAFrameThatLeavesWhatIsUnderItSeen) {
    engine::Node& top = Top("Top");
    SpriteAt(top, "door", "door_even", {0, 0}, {240, 110});
    SpriteAt(top, "lit", "lit", {0, 0}, {240, 110});
    Step();
    DrawNow();
    EXPECT_GT(At(-100, -40).b, 120) << "the door under the frame";
    EXPECT_GT(WhiteIn(-110, -45, 110, 45), 150) << "its word under the frame";
    const Rgb edge = At(-118, 0);
    EXPECT_GT(edge.r, 180) << "the frame's gold at the edge";
}

TEST_F(ArtDrawTest, ABuiltInPictureWithoutItsFileIsDrawnFromTheTable) {
    engine::Node& top = Top("Top");
    Widget(top, "avatar", {0, 0}, {100, 100}).AddComponent<ui::Texture>().SetTextureName("face/3");
    Widget(top, "unknown", {300, 0}, {100, 100}).AddComponent<ui::Texture>().SetTextureName("elsewhere/3");
    Step();
    DrawNow();
    // Three units inside the left edge, on the rim #e0b84a: red 224 and green 184.
    const Rgb rim = At(-47, 0);
    EXPECT_GT(rim.r, 180) << "the seat's gold frame";
    EXPECT_GT(rim.g, 130);
    // Exactly the black background. A texture without a rule stays blank, unlike a sprite, which
    // gets a fallback box.
    EXPECT_EQ(std::max({At(300, 0).r, At(300, 0).g, At(300, 0).b}), 0)
        << "a name the table lacks draws nothing";
}

// Words in between are passed over, a single word gives one letter, and small letters become
// capitals. Letters are counted as characters, not bytes, and a name of nothing but blanks gives
// an empty string.
TEST(ArtTableWords, InitialsAreTheFirstLettersOfTheFirstAndLastWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tun Aung", "TA"}, {"guest1001", "G"}, {"  mya   thida  ", "MT"}, {"Aung Ko Ko Lin", "AL"},
        {"Đức Anh", "ĐA"},  // a capital of two bytes
        {"မော", "မ"},       // a Myanmar name: its first letter whole
        {"", ""},           {"   ", ""},
    };
    for (const auto& [name, initials] : cases) EXPECT_EQ(render::Initials(name), initials) << name;
}

// A seat's picture: the player's pick is a picture of its own, and a name without a picture shows its
// initials on a disc in a colour of the name.
TEST_F(ArtDrawTest, AvatarsDrawTheirOwnPicturesOrTheirOwnersInitials) {
    engine::Node& top = Top("Top");
    // Avatars are 100 wide and the callers place them 150 apart, so a sample from one never
    // touches its neighbour.
    auto avatar = [&](const char* node, const char* picture, const char* owner, float x) -> ui::Texture& {
        auto& t = Widget(top, node, {x, 0}, {100, 100}).AddComponent<ui::Texture>();
        t.SetTextureName(picture);
        t.SetOwnerName(owner);
        return t;
    };
    avatar("red", "pic/1", "Tun Aung", -450);
    // "square" takes its colour from the rule's ink, #2040ff here, while "red" in pic/1 brings its
    // own.
    avatar("blue", "pic/2", "Tun Aung", -300);
    ui::Texture& tun = avatar("tun", "pic/77", "Tun Aung", -150);
    avatar("mya", "pic/77", "Mya Mya", 0);
    avatar("nobody", "pic/77", "", 150);
    // This rule names "t:gone", which the set lacks, so the seat has to fall back to the owner's
    // initials.
    avatar("iconless", "pic/3", "Tun Aung", 300);
    Step();
    DrawNow();
    const Rgb red = At(-450, 0), blue = At(-300, 0);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 60);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 60) << "two avatars drew the same picture";

    EXPECT_GT(WhiteIn(-180, -25, -120, 25), 40) << "the initials in white";
    // Off the letters, inside the frame: the disc's colour, which follows the name.
    const Rgb tunDisc = At(-150, 32), myaDisc = At(0, 32);
    // The family's fill is #1b1f2a, whose brightest channel is 42, so a value above 60 can't be
    // that fill.
    EXPECT_GT(std::max({tunDisc.r, tunDisc.g, tunDisc.b}), 60) << "a coloured disc, not the dark frame";
    // Adds up the differences of the three channels, so two discs may be close in one channel as
    // long as they differ clearly overall.
    EXPECT_GT(
        std::abs(tunDisc.r - myaDisc.r) + std::abs(tunDisc.g - myaDisc.g) + std::abs(tunDisc.b - myaDisc.b),
        40)
        << "two names, one colour";
    EXPECT_LT(WhiteIn(120, -25, 180, 25), 5) << "nobody's picture has no initials";
    EXPECT_GT(WhiteIn(270, -25, 330, 25), 40) << "an icon that is not in its set leaves the initials";

    const std::vector<uint8_t> before = pixels;
    // The picture name stays the same, so the owner's name must count on its own as a reason to
    // draw the avatar again.
    tun.SetOwnerName("Zaw Min");
    Step();
    DrawNow();
    EXPECT_NE(pixels, before) << "a new owner kept the old initials";
}

TEST_F(ArtDrawTest, ANameWithoutArtIsABoxAndIsToldOnce) {
    // Has to exist before the first draw, since that is when the missing name is reported.
    testing_support::LogCapture log;
    engine::Node& top = Top("Top");
    // Two sprites of different sizes share the unknown name, and the scene is drawn twice. That
    // gives several chances to log it, and one line is expected for the name, not one per sprite,
    // size or draw.
    SpriteAt(top, "a", "mystery", {-200, 0}, {100, 100});
    SpriteAt(top, "b", "mystery", {200, 0}, {60, 60});
    Step();
    DrawNow();
    DrawNow();
    EXPECT_GT(std::max({At(-200, 0).r, At(-200, 0).g, At(-200, 0).b}), 60) << "the fallback box";
    // Looks for the name in its quotes, so other log lines don't count.
    const auto told = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.find("'mystery'") != std::string::npos;
    });
    EXPECT_EQ(told, 1);
}

}  // namespace
