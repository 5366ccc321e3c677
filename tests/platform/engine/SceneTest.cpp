/*
 * Writes JSON files into a temporary asset folder and checks the node trees built from them.
 * Templates go through Resources::Instantiate and scenes through SceneLoader, in one call or
 * spread over frames; Clone copies a live tree, and the last test covers the component registry.
 * The test components log each Awake in gAwakes, which shows when and in what order a tree wakes.
 * A failed load gives null or false, logs an error and leaves the current tree alone. Parsed files
 * are cached by name, so tests that rewrite a file call UnloadUnused to have it read again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Clone.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using engine::Node;
using engine::Resources;
using engine::SceneLoader;
using engine::Vec3;

namespace {

// Shared by all the test components, since the factory makes them without arguments and leaves no
// place to hand in a log. SetUp empties it for each test.
std::vector<std::string> gAwakes;

struct Marker : engine::Component {
    int value = 0;
    Marker() = default;
    std::unique_ptr<engine::Component> Clone() const override {
        // std::make_unique can't reach the private copy constructor, so the copy is made with new
        // inside the class.
        return std::unique_ptr<Marker>(new Marker(*this));
    }
    void ReadProperties(const nlohmann::json& p) override {
        if (p.contains("value")) value = p.at("value").get<int>();  // throws on a wrong type, as widgets may
    }
    void Awake() override { gAwakes.push_back("Marker@" + node().Name()); }

  private:
    Marker(const Marker& other) : engine::Component(other), value(other.value) {}
};

// A controller that takes its references by path when it is created.
struct Seeker : engine::Component {
    Node* title = nullptr;
    // Counted during Awake: a controller woken before its children were attached would record 0.
    size_t childrenAtAwake = 0;
    void Awake() override {
        gAwakes.push_back("Seeker@" + node().Name());
        title = engine::RequireNode(node(), "Body/Title");
        childrenAtAwake = node().ChildCount();
    }
};

// Doesn't override Clone, so a copied node comes without it.
struct NoCopy : engine::Component {};

// Collects the error lines logged while it is in scope. The sink holds a pointer to this object,
// so the object must stay where it was built, and the destructor has to remove the sink. The
// errors vector is declared before id so that it exists when the sink is added.
struct LogLines {
    std::vector<std::string> errors;
    int id = engine::log::AddSink([this](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) errors.emplace_back(text);
    });
    ~LogLines() { engine::log::RemoveSink(id); }
    // Both texts must be in the same line; a file name in one error and a path in another don't
    // count.
    bool Mentions(const std::string& a, const std::string& b) const {
        for (auto& e : errors) {
            if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
        }
        return false;
    }
};

// Position and scale are given with two numbers here and with three on "Hidden", so that both
// forms are read.
constexpr const char* kItemBan = R"json({
  "name": "ItemBan", "position": [10, 20], "scale": [2, 3], "rotation": 15, "size": [300, 80], "depth": 4,
  "components": [{"type": "Seeker"}],
  "children": [
    {"name": "Body", "children": [
      {"name": "Title", "components": [{"type": "Marker", "value": 7}]},
      {"name": "Hidden", "active": false, "position": [1, 2, 3]}
    ]}
  ]
})json";

}  // namespace

class SceneTest : public testing_support::EngineFixture {
  protected:
    // The process id and the test's name keep runs at the same time, and tests of one run, out of
    // each other's files.
    fs::path dir =
        fs::temp_directory_path() / ("hall-scene-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        engine::ComponentFactory::Register<Marker>("Marker");
        engine::ComponentFactory::Register<Seeker>("Seeker");
        engine::ComponentFactory::Register<NoCopy>("NoCopy");
        fs::create_directories(dir / "ui/prefabs");
        fs::create_directories(dir / "ui/scenes");
        Resources::SetAssetDir(dir);
        gAwakes.clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The asset folder is a setting of the whole process, so it is put back before the folder
        // it names is deleted.
        Resources::SetAssetDir({});
        fs::remove_all(dir);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a loader opens the file.
        std::ofstream(dir / "ui" / relative, std::ios::binary) << text;
    }
    // Takes the nodes as JSON objects separated by commas, without the brackets around them, and
    // pastes both texts in unescaped.
    static std::string SceneJson(const std::string& name, const std::string& nodes) {
        return R"({"scene": ")" + name + R"(", "nodes": [)" + nodes + "]}";
    }
};

TEST_F(SceneTest, TemplateUnderAParentIsBuiltWholeBeforeAnyAwake) {
    Write("prefabs/ItemBan.json", kItemBan);
    Node& list = Top("List");
    Node* item = Resources::Instantiate("ItemBan", list);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Parent(), &list);
    auto* seeker = item->GetComponent<Seeker>();
    ASSERT_NE(seeker, nullptr);
    EXPECT_EQ(seeker->title, item->Find("Body/Title")) << "children exist when the controller wakes";
    EXPECT_EQ(seeker->childrenAtAwake, 1u);
    // The controller wakes before the nodes below it, although they already exist and can be
    // found.
    EXPECT_EQ(gAwakes, (std::vector<std::string>{"Seeker@ItemBan", "Marker@Title"}));

    // With two numbers given, z becomes 0 for a position and 1 for a scale.
    EXPECT_EQ(item->localPosition, (Vec3{10, 20, 0}));
    EXPECT_EQ(item->localScale, (Vec3{2, 3, 1}));
    EXPECT_EQ(item->localRotation, 15);
    EXPECT_EQ(item->size, (engine::Vec2{300, 80}));
    EXPECT_EQ(item->depth, 4);
    EXPECT_EQ(item->Find("Body/Title")->GetComponent<Marker>()->value, 7);
    Node* hidden = item->Find("Body/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(hidden->localPosition, (Vec3{1, 2, 3}));
}

TEST_F(SceneTest, DetachedTemplateWakesOnlyWhenAttached) {
    Write("prefabs/ItemBan.json", kItemBan);
    // Without a parent the caller owns the tree, which is not in the engine yet, so nothing wakes
    // until AddChild.
    std::unique_ptr<Node> item = Resources::Instantiate("ItemBan");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(gAwakes.empty());
    Top("List").AddChild(std::move(item));
    // One Seeker and one Marker.
    EXPECT_EQ(gAwakes.size(), 2u);
}

TEST_F(SceneTest, BrokenTemplateGivesNullAndNamesTheFileAndThePath) {
    struct Case {
        const char* text;
        // Text that the error line must contain: "byte" where the file is not valid JSON,
        // otherwise the path to the faulty value. A missing key is named at the place where it
        // belongs, and a component that throws on its properties is named by its own index.
        const char* where;
    };
    const Case cases[] = {
        {R"({"name": "P", "children": [{"name": "A")", "byte"},
        {R"({"position": [1, 2]})", "/name"},
        {R"({"name": "P", "children": [{"name": "A", "position": "left"}]})", "/children/0/position"},
        {R"({"name": "P", "scale": [1, "2"]})", "/scale"},
        {R"({"name": "P", "children": {"name": "A"}})", "/children"},
        {R"({"name": "P", "children": [{"name": "A", "components": [{"type": "Marker", "value": "seven"}]}]})",
         "/children/0/components/0"},
        {R"({"name": "P", "components": [{"value": 1}]})", "/components/0/type"},
        {R"(["name", "P"])", "/"},
        {R"({"name": "P", "depth": 1.5})", "/depth"},
    };
    Node& parent = Top("Parent");
    for (const Case& c : cases) {
        Write("prefabs/Broken.json", c.text);
        // The cases share one file name, so a parsed copy from the case before must not answer for
        // this one.
        Resources::UnloadUnused();
        LogLines log;
        EXPECT_EQ(Resources::Instantiate("Broken", parent), nullptr) << c.text;
        // The form without a parent must fail in the same way as the one above.
        EXPECT_EQ(Resources::Instantiate("Broken"), nullptr) << c.text;
        EXPECT_TRUE(log.Mentions("Broken.json", c.where)) << c.text << " should report " << c.where;
    }
    EXPECT_EQ(parent.ChildCount(), 0u) << "nothing half-built is attached";
    EXPECT_TRUE(gAwakes.empty());
}

TEST_F(SceneTest, MissingAndNonPlainNamesAreRefused) {
    Write("prefabs/ItemBan.json", kItemBan);
    // "../prefabs/ItemBan" and "./ItemBan" would lead to the file written above if they were
    // joined to the folder, so they have to be refused for their form. "Nope" has a plain form but
    // no file.
    for (const char* name : {"Nope", "../prefabs/ItemBan", "/etc/passwd", "", "a\\b", "./ItemBan"}) {
        LogLines log;
        EXPECT_EQ(Resources::Instantiate(name), nullptr) << name;
        EXPECT_FALSE(log.errors.empty()) << name;
    }
    EXPECT_NE(Resources::Instantiate("ItemBan"), nullptr);
}

TEST_F(SceneTest, UnknownComponentTypeIsLoudButTheNodeIsMade) {
    Write("prefabs/Odd.json",
          R"({"name": "Odd", "components": [{"type": "NoSuchWidget"}, {"type": "Marker"}]})");
    // The count is kept for the whole process, so only its rise is compared.
    const int before = Resources::UnknownComponentTypeCount();
    LogLines log;
    auto odd = Resources::Instantiate("Odd");
    ASSERT_NE(odd, nullptr);
    // The unknown entry is skipped and the one after it in the list is still made.
    EXPECT_NE(odd->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(Resources::UnknownComponentTypeCount(), before + 1);
    EXPECT_TRUE(log.Mentions("NoSuchWidget", "/components/0"));
}

TEST_F(SceneTest, ParsedFilesAreCachedUntilUnused) {
    Write("prefabs/ItemBan.json", kItemBan);
    ASSERT_NE(Resources::Instantiate("ItemBan"), nullptr);
    EXPECT_EQ(Resources::CachedCount(), 1u);
    Write("prefabs/ItemBan.json", R"({"name": "Changed"})");
    // The file on disk has changed by now, but the cache goes by name and doesn't look at it
    // again.
    EXPECT_EQ(Resources::Instantiate("ItemBan")->Name(), "ItemBan") << "read from the cache";
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::CachedCount(), 0u);
    EXPECT_EQ(Resources::Instantiate("ItemBan")->Name(), "Changed");
}

TEST_F(SceneTest, CloneCopiesTheTreeAndWhatCanBeCopied) {
    Node& source = Top("Card");
    source.localPosition = {5, 6, 0};
    source.localRotation = 30;
    source.size = {40, 60};
    source.depth = 3;
    source.AddComponent<Marker>().value = 9;
    source.AddComponent<NoCopy>();
    source.CreateChild("Face").CreateChild("Rank").AddComponent<Marker>().value = 2;
    source.CreateChild("Back").SetActive(false);
    // Marked for destruction but still a child until the frame ends; the copy has to leave it out.
    source.CreateChild("Leaving").Destroy();
    // Forgets the Awakes of the source, so that only those of the copy are compared.
    gAwakes.clear();

    Node& hand = Top("Hand");
    Node* copy = engine::Clone(source, hand);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &hand);
    EXPECT_EQ(copy->Name(), "Card");
    EXPECT_EQ(copy->localPosition, source.localPosition);
    EXPECT_EQ(copy->localRotation, 30);
    EXPECT_EQ(copy->size, source.size);
    EXPECT_EQ(copy->depth, 3);
    EXPECT_EQ(copy->GetComponent<Marker>()->value, 9);
    EXPECT_EQ(copy->GetComponent<NoCopy>(), nullptr);
    EXPECT_EQ(copy->Find("Face/Rank")->GetComponent<Marker>()->value, 2);
    EXPECT_FALSE(copy->Find("Back")->ActiveSelf());
    EXPECT_EQ(copy->Find("Leaving"), nullptr);
    EXPECT_EQ(gAwakes, (std::vector<std::string>{"Marker@Card", "Marker@Rank"}));

    // The copy is itself attached below the node being copied, so a walk that picked up new
    // children would copy its own result.
    Node* inside = engine::Clone(source, source);
    EXPECT_EQ(inside->Find("Card"), nullptr) << "a copy under its source does not copy itself";

    source.localScale = {};
    // A zero scale is copied as it is unless the caller asks for zeroScaleToUnit, which turns it
    // into (1, 1, 1).
    EXPECT_EQ(engine::Clone(source, hand)->localScale, Vec3{});
    EXPECT_EQ(engine::Clone(source, hand, {.zeroScaleToUnit = true})->localScale, Vec3::One());
}

TEST_F(SceneTest, SceneLoadKeepsKeptNodesOnceAndAFailedLoadKeepsTheScene) {
    Write("scenes/Scene_Login.json",
          SceneJson("Scene_Login", R"({"name": "Global", "kept": true, "children": [{"name": "PanelPopup"}]},
                                      {"name": "LoginPanel", "components": [{"type": "Marker"}]})"));
    Write("scenes/Scene_MainGame.json", SceneJson("Scene_MainGame", R"({"name": "Lobby"})"));
    Write("scenes/Scene_Broken.json", SceneJson("Scene_Broken", R"({"name": "X", "rotation": "up"})"));

    ASSERT_TRUE(SceneLoader::Load(engine, "Scene_Login"));
    EXPECT_EQ(engine.SceneName(), "Scene_Login");
    ASSERT_NE(engine.Find("Global/PanelPopup"), nullptr);
    // A node marked as kept is moved from the scene to the kept root, which scene changes leave
    // alone.
    EXPECT_EQ(engine.Find("Global")->Parent(), &engine.KeptRoot());
    Step();

    ASSERT_TRUE(SceneLoader::Load(engine, "Scene_MainGame"));
    Step();
    EXPECT_EQ(engine.Find("LoginPanel"), nullptr);
    EXPECT_NE(engine.Find("Lobby"), nullptr);
    EXPECT_NE(engine.Find("Global/PanelPopup"), nullptr) << "kept across the load";

    // Global from the first load is still under the kept root, so this load meets a node that is
    // already there.
    ASSERT_TRUE(SceneLoader::Load(engine, "Scene_Login"));
    Step();
    EXPECT_EQ(engine.KeptRoot().ChildCount(), 1u) << "loading the scene again does not duplicate a kept node";

    LogLines log;
    EXPECT_FALSE(SceneLoader::Load(engine, "Scene_Broken"));
    EXPECT_FALSE(SceneLoader::Load(engine, "Scene_Nowhere"));
    // Neither the broken file nor the missing one has touched the running scene: its name and its
    // nodes stay.
    EXPECT_EQ(engine.SceneName(), "Scene_Login");
    EXPECT_NE(engine.Find("LoginPanel"), nullptr);
    EXPECT_TRUE(log.Mentions("Scene_Broken.json", "/nodes/0/rotation"));
}

TEST_F(SceneTest, AsyncLoadReportsRisingProgressThenSwapsTheScene) {
    std::string nodes = R"({"name": "Global", "kept": true})";
    for (int i = 0; i < 40; ++i)
        nodes += R"(, {"name": "Row)" + std::to_string(i) + R"(", "children": [{"name": "Cell"}]})";
    Write("scenes/Scene_MainGame.json", SceneJson("Scene_MainGame", nodes));
    Top("OldPanel");

    int calls = 0;
    bool result = false;
    auto load = SceneLoader::LoadAsync(
        engine, "Scene_MainGame",
        [&](bool ok) {
            ++calls;
            result = ok;
        },
        10);
    // Starts with the value before any Step, so that the rise is checked from the beginning.
    std::vector<float> progress{load->Progress()};
    int frames = 0;
    // The limit of 100 frames makes a load that never ends fail the test instead of hanging it.
    while (!load->Done() && frames < 100) {
        EXPECT_NE(engine.Find("OldPanel"), nullptr) << "the old scene stays until the new one is whole";
        Step();
        progress.push_back(load->Progress());
        ++frames;
    }
    ASSERT_TRUE(load->Done());
    EXPECT_FALSE(load->Failed());
    // Global and 40 rows of two nodes make 81. Eight frames build 80 of them, and the last node
    // needs a ninth.
    EXPECT_GE(frames, 8) << "81 nodes at 10 a frame take several frames";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Full progress is reported only in the frame that finishes the load.
    EXPECT_LT(progress[progress.size() - 2], 1.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    EXPECT_EQ(engine.SceneName(), "Scene_MainGame");
    EXPECT_EQ(engine.Find("OldPanel"), nullptr);
    EXPECT_NE(engine.Find("Row39/Cell"), nullptr);
    EXPECT_EQ(engine.Find("Global")->Parent(), &engine.KeptRoot());

    bool late = false;
    load->OnDone([&](bool ok) { late = ok; });
    EXPECT_TRUE(late) << "a callback added after the end runs at once";
    Step();
    // Neither the late callback nor another frame makes the first callback run again.
    EXPECT_EQ(calls, 1);
}

// Start-up waits on these frames: the file is read and built in the first one when it is small enough.
TEST_F(SceneTest, AsyncLoadBuildsInTheFrameThatReadsTheFile) {
    struct Case {
        int rows;  // two nodes each, beside the kept "Global"
        // 0 means that the argument is left out below, so that the loader's default applies.
        size_t nodesPerFrame;
        int frames;
    };
    // Each count includes Global: 67 rows make 135 nodes and 127 rows make 255, which fit in one
    // frame by default, while 128 rows make 257 and need a second. At 10 a frame, the 81 nodes of
    // 40 rows take nine.
    for (const Case& c : {Case{67, 0, 1}, Case{127, 0, 1}, Case{128, 0, 2}, Case{40, 10, 9}}) {
        std::string nodes = R"({"name": "Global", "kept": true})";
        for (int i = 0; i < c.rows; ++i)
            nodes += R"(, {"name": "Row)" + std::to_string(i) + R"(", "children": [{"name": "Cell"}]})";
        // A name of its own each: parsed files are cached by name.
        const std::string name = "Scene_Rows" + std::to_string(c.rows);
        Write("scenes/" + name + ".json", SceneJson(name, nodes));
        auto load = c.nodesPerFrame ? SceneLoader::LoadAsync(engine, name, {}, c.nodesPerFrame)
                                    : SceneLoader::LoadAsync(engine, name);
        int frames = 0;
        while (!load->Done() && frames < 100) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.rows << " rows";
        // The last row is there only if the whole file was built.
        EXPECT_NE(engine.Find("Row" + std::to_string(c.rows - 1) + "/Cell"), nullptr) << c.rows << " rows";
    }
}

TEST_F(SceneTest, FailedAsyncLoadReportsAndLeavesTheSceneInPlace) {
    Write("scenes/Scene_Bad.json", R"({"scene": "Scene_Bad", "nodes": [{"name": "A"}, {"name": 5}]})");
    // The second node's name is a number, which the direct load refuses as well.
    ASSERT_TRUE(SceneLoader::Load(engine, "Scene_Bad") == false);
    Top("Current");
    for (const char* name : {"Scene_Bad", "Scene_Missing"}) {
        int calls = 0;
        // Starts as true, so that a false can only come from the callback.
        bool result = true;
        auto load = SceneLoader::LoadAsync(engine, name, [&](bool ok) {
            ++calls;
            result = ok;
        });
        // Keeps stepping after the failure, so that a callback made twice would show in the count.
        for (int i = 0; i < 5; ++i) Step();
        EXPECT_TRUE(load->Done()) << name;
        EXPECT_TRUE(load->Failed()) << name;
        EXPECT_FALSE(load->Error().empty()) << name;
        EXPECT_EQ(calls, 1) << name;
        EXPECT_FALSE(result) << name;
        EXPECT_NE(engine.Find("Current"), nullptr) << name;
    }
}

namespace {
// One chain of nodes `levels` deep, the innermost one carrying `innermost` as its extra keys.
std::string Chain(int levels, const std::string& innermost = "") {
    // For 3 levels this gives L1 around L2 around Deepest; for 1 level neither loop runs and
    // Deepest stands alone. The extra keys are pasted in right after the name, so they have to
    // begin with a comma.
    std::string text;
    for (int i = 1; i < levels; ++i) text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    text += R"({"name": "Deepest")" + innermost + "}";
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}
// A chain of n levels has n - 1 links down to its innermost node.
std::string ChainPath(int links) {
    std::string path;
    for (int i = 0; i < links; ++i) path += "/children/0";
    return path;
}
}  // namespace

TEST_F(SceneTest, TreesNestedDeeperThanTheLimitAreRefusedWithTheirPath) {
    struct Case {
        int levels;
        bool scene;
        bool made;
    };
    // 256 levels are the most that are accepted and 257 the fewest that are refused. With 100,000
    // levels the load must still end in an ordinary error that names the 257th level, not run out
    // of stack.
    for (Case c : {Case{256, false, true}, Case{257, false, false}, Case{256, true, true},
                   Case{257, true, false}, Case{100'000, false, false}, Case{100'000, true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << c.levels << (c.scene ? " levels of scene" : " levels of template"));
        // Every template case writes Deep.json and every scene case Scene_Deep.json, so the parsed
        // copy of the last one has to go.
        Resources::UnloadUnused();
        LogLines log;
        if (c.scene) {
            // Gives the scene a known name, which must still be there after a refused load.
            engine.ReplaceScene(nullptr, "before");
            Write("scenes/Scene_Deep.json",
                  SceneJson("Scene_Deep", R"({"name": "Top"}, )" + Chain(c.levels)));
            EXPECT_EQ(SceneLoader::Load(engine, "Scene_Deep"), c.made);
            EXPECT_EQ(engine.SceneName(), c.made ? "Scene_Deep" : "before");
        } else {
            Write("prefabs/Deep.json", Chain(c.levels));
            EXPECT_EQ(Resources::Instantiate("Deep") != nullptr, c.made);
        }
        if (!c.made) {
            // The 257th level is named: the 256 links above it, under the second top-level node of the scene.
            const std::string where = (c.scene ? "/nodes/1" : "") + ChainPath(256) + ":";
            // Such a path has 256 links of 11 characters, 2,816 in all, so a failed check prints
            // only the first 200 characters of the last error.
            EXPECT_TRUE(log.Mentions(c.scene ? "Scene_Deep.json" : "Deep.json", where + " nodes nest deeper"))
                << (log.errors.empty() ? "" : log.errors.back().substr(0, 200));
        }
    }
}

TEST_F(SceneTest, ErrorDeepInASceneNamesTheWholePath) {
    Write("scenes/Scene_Broken.json",
          SceneJson("Scene_Broken", R"({"name": "A"}, )" + Chain(40, R"(, "scale": "big")")));
    LogLines log;
    EXPECT_FALSE(SceneLoader::Load(engine, "Scene_Broken"));
    // Deepest is the 40th level, 39 links below the second top-level node. The text before and
    // after the path pins both of its ends, so a shortened path doesn't pass.
    EXPECT_TRUE(log.Mentions("Scene_Broken.json", "at /nodes/1" + ChainPath(39) + "/scale: expected"));
}

TEST(ComponentFactoryTest, ARestoredSetForgetsWhatWasRegisteredSinceAndKeepsWhatWasThere) {
    engine::ComponentFactory::Register<Marker>("KeptMarker");
    auto before = engine::ComponentFactory::Snapshot();
    engine::ComponentFactory::Register<Seeker>("LateSeeker");
    // Registering a known name again replaces its maker, so Restore has to bring back the old
    // maker and not just the list of names.
    engine::ComponentFactory::Register<Seeker>("KeptMarker");  // replaced after the snapshot
    engine::ComponentFactory::Restore(std::move(before));
    EXPECT_FALSE(engine::ComponentFactory::Known("LateSeeker"));
    auto made = engine::ComponentFactory::Make("KeptMarker");
    // Make returns a base pointer; the cast tells a Marker from the Seeker registered later under
    // the same name.
    EXPECT_NE(dynamic_cast<Marker*>(made.get()), nullptr) << "the maker the snapshot held comes back";
}
