// The language drop-down and toggles of the login screen: what a choice stores, the language it sets, the
// font it gives, and the widgets it keeps in step.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>

#include "core/app/InfoMain.h"
#include "core/language/ChangeLanguageController.h"
#include "core/language/LanguageSelect.h"
#include "core/ports/LoginPanelPort.h"
#include "platform/engine/Node.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// The login screen as the language choice sees it.
class RecordingLogin : public engine::Component, public core::LoginPanelPort {
  public:
    // Holds the last text only, so a test that expects no call must clear it first.
    std::string guestText;
    int closedLanguagePanel = 0;
    void SetGuestText(const std::string& text) override { guestText = text; }
    void ClickDongNgonNgu() override { ++closedLanguagePanel; }
};

class LanguageChoiceTest : public testing_support::EngineFixture {
  protected:
    fs::path dir;
    std::unique_ptr<engine::Settings> settings;
    engine::Node* root = nullptr;
    RecordingLogin* login = nullptr;
    ui::Label* globalLabel = nullptr;

    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's folder;
        // what an earlier run left under the same name is removed before use.
        dir = fs::temp_directory_path() / ("language_choice_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        settings = std::make_unique<engine::Settings>(dir / "settings.json");
        // The two guest texts differ, so the text that reaches the login screen also tells which
        // language was set when it was looked up.
        ASSERT_TRUE(ui::Localization::LoadCsv("KEY,English,Myanmar\nguest,Guest,Guest (my)\n"));
        ui::Localization::SetLanguage("English");
        // These statics outlive a test, so each test starts them from the same values.
        core::InfoMain::ngonNgu = core::NgonNgu::TiengViet;
        core::InfoMain::quocGia = core::QuocGia::VietNam;
        // The node names here and in the two Make helpers must match the paths given to
        // ReadProperties.
        root = &Top("UI Root Login");
        login = &root->CreateChild("PanelLogin").AddComponent<RecordingLogin>();
        // Lies under a top node of its own, outside the login screen, to show that a font change
        // reaches there too.
        globalLabel = &Top("Global").CreateChild("lbl").AddComponent<ui::Label>();
    }
    void TearDown() override {
        // The scene is torn down while the settings object still exists, and that object goes
        // before its folder is deleted.
        EngineFixture::TearDown();
        settings.reset();
        fs::remove_all(dir);
    }

    // The tests run a Step() after this and before they use mList or expect entries, since the
    // list is filled during the step.
    core::LanguageSelect& MakeList(bool withLogin = true) {
        engine::Node& n = root->CreateChild("listNgonNgu");
        n.AddComponent<ui::PopupList>();
        auto& select = n.AddComponent<core::LanguageSelect>();
        if (withLogin) select.ReadProperties({{"panelLogin", "UI Root Login/PanelLogin"}});
        return select;
    }
    // The node's name is the choice the toggle stands for, as the label's text is only set to
    // match. Without a list the controller still has to store the choice and set the language.
    ui::Toggle& MakeToggle(const std::string& name, bool withList = true) {
        engine::Node& n = root->CreateChild(name);
        auto& toggle = n.AddComponent<ui::Toggle>();
        toggle.SetGroup(1);
        // Lets a test turn off the group's only lit toggle and leave none on.
        toggle.SetOptionCanBeNone(true);
        n.CreateChild("lblName").AddComponent<ui::Label>().SetText(name);
        auto& controller = n.AddComponent<core::ChangeLanguageController>();
        if (withList) controller.ReadProperties({{"languageSelect", "UI Root Login/listNgonNgu"}});
        return toggle;
    }
    // Works only for toggles from MakeToggle, which gives them the lblName child; neither lookup
    // is checked for null.
    ui::Label& LabelOf(ui::Toggle& toggle) {
        return *toggle.node().Find("lblName")->GetComponent<ui::Label>();
    }
    // Gives -1 for a missing key, which no expected code (1, 2 or 5) can be mistaken for.
    int Stored(const char* key) const { return settings->Has(key) ? settings->GetInt(key) : -1; }
};

TEST_F(LanguageChoiceTest, EachListEntryStoresItsCodeCountryTwoAndItsLanguage) {
    auto& select = MakeList();
    Step();
    // The fourth row shows that names match whatever their case. The last shows the fallback: an
    // unknown name stores code 1, yet is itself set as the language, though the table has no such
    // column.
    const struct {
        const char* chosen;
        int code;
        const char* language;
        const char* guest;  // set on the login screen for the three known names only
    } cases[] = {
        {"Myanmar (Unicode)", 5, "Myanmar", "Guest (my)"},
        {"English", 1, "English", "Guest"},
        {"Myanmar (Zawgyi)", 2, "Myanmar", "Guest (my)"},
        {"MYANMAR (unicode)", 5, "Myanmar", "Guest (my)"},
        {"Klingon", 1, "Klingon", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Without this the last row would still see "Guest (my)" from the row before and could not
        // show that nothing was set.
        login->guestText.clear();
        select.mList->SetValue(c.chosen);
        EXPECT_EQ(Stored("NgonNgu"), c.code);
        EXPECT_EQ(Stored("QuocGia"), 2);
        EXPECT_EQ(static_cast<int>(core::InfoMain::ngonNgu), c.code);
        EXPECT_EQ(static_cast<int>(core::InfoMain::quocGia), 2);
        EXPECT_EQ(ui::Localization::Language(), c.language);
        EXPECT_EQ(login->guestText, c.guest);
    }
}

TEST_F(LanguageChoiceTest, TheFirstFillSelectsTheStoredEntryAndStoresNothing) {
    const struct {
        int stored;  // -1: nothing stored
        const char* selected;
    } cases[] = {{2, "Myanmar (Zawgyi)"}, {5, "Myanmar (Unicode)"}, {1, "English"}, {-1, "English"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Removes the code of the round before, so that the -1 round really starts with nothing
        // stored and must fall back to English.
        settings->DeleteAll();
        if (c.stored >= 0) settings->SetInt("NgonNgu", c.stored);
        // The stored entry is selected at a list's first fill, so each round needs a new list.
        engine::Node& holder = root->CreateChild("holder");
        engine::Node& n = holder.CreateChild("list");
        auto& list = n.AddComponent<ui::PopupList>();
        n.AddComponent<core::LanguageSelect>();
        Step();
        EXPECT_EQ(list.Items(),
                  (std::vector<std::string>{"English", "Myanmar (Unicode)", "Myanmar (Zawgyi)"}));
        EXPECT_EQ(list.Value(), c.selected);
        // A real choice always writes QuocGia along with the code, so its absence proves that the
        // selection did not run as a choice.
        EXPECT_FALSE(settings->Has("QuocGia")) << "selecting what is stored chooses nothing";
        holder.Destroy();
        Step();
    }
}

TEST_F(LanguageChoiceTest, WithoutATableTheListStaysEmpty) {
    // Undoes the table loaded in SetUp, and must come before the step in which the list would be
    // filled.
    ui::Localization::Clear();
    auto& select = MakeList();
    Step();
    EXPECT_TRUE(select.mList->Items().empty());
}

TEST_F(LanguageChoiceTest, ATurnedOnToggleChoosesItsNameAndKeepsTheListInStep) {
    auto& select = MakeList();
    auto& unicode = MakeToggle("Myanmar (Unicode)");
    auto& english = MakeToggle("English");
    Step();
    EXPECT_EQ(LabelOf(unicode).GetColor(), (engine::Color{1, 1, 1, 1})) << "white at start";

    unicode.Set(true);
    EXPECT_EQ(Stored("NgonNgu"), 5);
    EXPECT_EQ(Stored("QuocGia"), 2);
    EXPECT_EQ(ui::Localization::Language(), "Myanmar");
    EXPECT_EQ(LabelOf(unicode).GetColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(select.mList->Value(), "Myanmar (Unicode)");
    // Exactly one: bringing the list into step must not close the panel a second time.
    EXPECT_EQ(login->closedLanguagePanel, 1);

    english.Set(true);  // the group turns the other one off first
    EXPECT_EQ(LabelOf(unicode).GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(Stored("NgonNgu"), 1);
    EXPECT_EQ(select.mList->Value(), "English");
    // One more, not two: the toggle that the group turned off closes nothing.
    EXPECT_EQ(login->closedLanguagePanel, 2);
}

TEST_F(LanguageChoiceTest, TurningAToggleOffOnlyWhitensItsLabel) {
    auto& zawgyi = MakeToggle("Myanmar (Zawgyi)", false);
    Step();
    zawgyi.Set(true);
    EXPECT_EQ(Stored("NgonNgu"), 2);
    // Wipes what turning on has stored, so a key found below could only come from turning off.
    settings->DeleteAll();
    zawgyi.Set(false);
    EXPECT_EQ(LabelOf(zawgyi).GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(settings->Has("NgonNgu"));
    EXPECT_FALSE(settings->Has("QuocGia"));
}

// The toggles share the list's fallback: code 1 is stored while the unknown name becomes the
// language.
TEST_F(LanguageChoiceTest, AToggleOfAnotherNameStoresCodeOneAndThatLanguage) {
    auto& other = MakeToggle("Thai", false);
    Step();
    other.Set(true);
    EXPECT_EQ(Stored("NgonNgu"), 1);
    EXPECT_EQ(ui::Localization::Language(), "Thai");
}

TEST_F(LanguageChoiceTest, AChoiceGivesTheMyanmarFontToTheLoginScreenAndTheGlobalInterface) {
    auto& zawgyi = MakeToggle("Myanmar (Zawgyi)", false);
    Step();
    // Makes sure that the font seen below comes from the choice and was not there from the start.
    ASSERT_EQ(globalLabel->FontName(), ui::Label::kDefaultFont);
    zawgyi.Set(true);
    EXPECT_EQ(globalLabel->FontName(), "Zawgyi-One_V3.1");
    EXPECT_EQ(LabelOf(zawgyi).FontName(), "Zawgyi-One_V3.1");
}

}  // namespace
