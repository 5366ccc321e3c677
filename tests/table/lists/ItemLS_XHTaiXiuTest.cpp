// The mini games' list row made from its template: the ranking and history forms, the side labels and the
// avatar (built-in, downloaded through the picture cache from a loopback server, or refused).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>

#include "platform/engine/Resources.h"
#include "platform/net/Http.h"
#include "platform/net/RemotePictures.h"
#include "platform/net/TempDir.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"
#include "support/PngBytes.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace {

using core::CuaTaiXiu;
using table::ItemLS_XHTaiXiu;

// Runs the rows against a real HTTP client and picture cache. Two clocks are at work: the engine
// and the cache use the manual one, while the loopback server answers in real time.
class ItemLS_XHTaiXiuTest : public testing_support::EngineFixture {
  protected:
    testing_support::HttpTestServer web;
    std::filesystem::path dir = testing_support::FreshTestDir("quickrow");
    std::unique_ptr<net::HttpClient> http = std::make_unique<net::HttpClient>();
    std::unique_ptr<net::RemotePictures> pictures;

    void SetUp() override {
        ui::RegisterWidgets();
        ItemLS_XHTaiXiu::Register();
        pictures = std::make_unique<net::RemotePictures>(*http, time, dir / "pictures");
        // Each frame polls the client first and then the cache. The null checks matter because the
        // teardown resets both pointers.
        engine.AddHook(engine::FramePhase::Services, [this] {
            if (http) http->Poll();
            if (pictures) pictures->Poll();
        });
        // Gives names that begin with "cuptx" a natural size of 70 x 64 and others none, so the
        // cup's size can be tested without the art.
        ui::Sprite::SetNativeSizeSource([](const std::string&, const std::string& name) {
            return name.starts_with("cuptx") ? std::optional<engine::Vec2>(engine::Vec2{70, 64})
                                             : std::nullopt;
        });
    }
    void TearDown() override {
        ui::Sprite::SetNativeSizeSource(nullptr);
        EngineFixture::TearDown();
        // The cache holds a reference to the client, so it is released first.
        pictures.reset();
        http.reset();
        std::filesystem::remove_all(dir);
    }
    ItemLS_XHTaiXiu& Row() {
        // Every call makes a new row under a new list node, so the cases do not share state.
        engine::Node* made = engine::Resources::Instantiate(ItemLS_XHTaiXiu::kTemplate, Top("List"));
        EXPECT_NE(made, nullptr);
        auto* row = made ? made->GetComponent<ItemLS_XHTaiXiu>() : nullptr;
        EXPECT_NE(row, nullptr);
        return *row;
    }
    // Frames on real time until `done` holds (the loopback server runs on the real clock).
    bool FramesUntil(const std::function<bool()>& done, int ms = 5000) {
        // The limit is in real time, while each turn moves the manual clock by 0.05 s and sleeps
        // for only 2 ms. The manual clock can therefore run well ahead of the real one.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    static int PictureWidth(const ItemLS_XHTaiXiu& row) {
        // 0 stands for no picture. The tests give their pictures different widths, such as 5, 9
        // and 11, to tell which one arrived.
        return row.anhavarta->GetPicture() ? row.anhavarta->GetPicture()->width : 0;
    }
    std::string Picture(const std::string& path, int w, int h = 2) {
        web.Serve(path, testing_support::MakePng(w, h));
        return web.Url(path);
    }
    std::string SlowPicture(const std::string& path, int w) {
        testing_support::HttpTestServer::Route slow;
        slow.kind = testing_support::HttpTestServer::Kind::Slow;
        slow.body = testing_support::MakePng(w, 2);
        // The body goes out 16 bytes at a time with pauses of 40 ms, so the download is still
        // under way when the test fills the row again.
        slow.chunkBytes = 16;
        slow.pauseMs = 40;
        web.Set(path, slow);
        return web.Url(path);
    }
};

TEST_F(ItemLS_XHTaiXiuTest, TheRankingFormShowsACupForTheFirstThreeAndTheNumberFromTheFourth) {
    struct Case {
        int32_t rank;
        const char* cup;  // null: the small badge with the number
    };
    // Ranks 3 and 4 are the border: up to 3 the cup is shown and the avatar keeps its full size,
    // and from 4 on the badge is shown and the avatar shrinks to 0.7 and moves down by 15.
    for (const Case& c :
         {Case{1, "cuptx1"}, Case{2, "cuptx2"}, Case{3, "cuptx3"}, Case{4, nullptr}, Case{12, nullptr}}) {
        SCOPED_TRACE(c.rank);
        auto& row = Row();
        row.SetTTXepHang(c.rank, "3", "player", 2'500'000);
        EXPECT_FALSE(row.LS->ActiveSelf());
        EXPECT_TRUE(row.XH->ActiveSelf());
        EXPECT_EQ(row.lblthanhtich->Text(), "2,500K");
        EXPECT_EQ(row.sprXepHangTo->node().ActiveSelf(), c.cup != nullptr);
        EXPECT_EQ(row.sprXepHangNho->node().ActiveSelf(), c.cup == nullptr);
        const float scale = row.scaleAva->localScale.x;
        if (c.cup) {
            EXPECT_EQ(row.sprXepHangTo->SpriteName(), c.cup);
            EXPECT_FLOAT_EQ(row.sprXepHangTo->node().size.x, 70) << "the cup at its natural size";
            EXPECT_FLOAT_EQ(row.sprXepHangTo->node().size.y, 64);
            EXPECT_FLOAT_EQ(scale, 1);
            EXPECT_FLOAT_EQ(row.scaleAva->localPosition.y, 0);
        } else {
            EXPECT_EQ(row.lblXepHang->Text(), std::to_string(c.rank));
            EXPECT_FLOAT_EQ(scale, ItemLS_XHTaiXiu::kSmallAvatarScale);
            EXPECT_FLOAT_EQ(row.scaleAva->localScale.y, 0.7f);
            EXPECT_FLOAT_EQ(row.scaleAva->localPosition.x, 0);
            EXPECT_FLOAT_EQ(row.scaleAva->localPosition.y, -15);
        }
    }
}

TEST_F(ItemLS_XHTaiXiuTest, NamesAreCutAfterSixteenOfSeventeenAndPrintAsSent) {
    struct Case {
        std::string name, shown;
    };
    // A name of 20 characters is cut to 16 and two dots, while one of 17 is left whole. The third
    // name looks like colour markup and must appear letter by letter.
    for (const Case& c :
         {Case{"abcdefghijklmnopqrst", "abcdefghijklmnop.."}, Case{"abcdefghijklmnopq", "abcdefghijklmnopq"},
          Case{"[FF0000]red[-]", "[FF0000]red[-]"}}) {
        SCOPED_TRACE(c.name);
        auto& row = Row();
        row.SetTTXepHang(5, "", c.name, 0);
        EXPECT_EQ(row.lblUsername->PlainText(), c.shown);
        EXPECT_EQ(row.lblUsername->Runs().size(), 1u) << "a name never colours itself";
        EXPECT_EQ(row.lblthanhtich->Text(), "0");
    }
}

TEST_F(ItemLS_XHTaiXiuTest, TheHistoryFormColoursGainsAndLossesAndTheSides) {
    struct Case {
        int64_t wonLost;
        const char* shown;
    };
    // Zero counts as a gain and gets a plus sign. The amounts are rounded, not cut:
    // 9,223,372,036.85 billion becomes 9,223,372,037B. The smallest value matters because it has
    // no positive counterpart in 64 bits, so merely flipping its sign would overflow.
    for (const Case& c : {Case{-1'500'000, "[FF0500FF]-1,500K[-]"}, Case{0, "[FBD603FF]+0[-]"},
                          Case{2'000, "[FBD603FF]+2,000[-]"}, Case{-999, "[FF0500FF]-999[-]"},
                          Case{std::numeric_limits<int64_t>::min(), "[FF0500FF]-9,223,372,037B[-]"},
                          Case{std::numeric_limits<int64_t>::max(), "[FBD603FF]+9,223,372,037B[-]"}}) {
        SCOPED_TRACE(c.wonLost);
        auto& row = Row();
        row.SetTTLichSu(4'321, CuaTaiXiu::Tai, 1'500'000, CuaTaiXiu::Xiu, c.wonLost, 2'000, "[b]12:00");
        EXPECT_TRUE(row.LS->ActiveSelf());
        EXPECT_FALSE(row.XH->ActiveSelf());
        EXPECT_EQ(row.lblSoGoldAn->Text(), c.shown);
        EXPECT_EQ(row.lblIDVan->Text(), "#4321");
        EXPECT_EQ(row.lblSoGoldDat->Text(), "1,500K");
        EXPECT_EQ(row.lblTraVe->Text(), "2,000");
        EXPECT_EQ(row.lblThoiGian->PlainText(), "[b]12:00") << "the server's time prints as sent";
    }

    auto& row = Row();
    // A colour that no side uses, so the checks below can see whether the row touched it.
    const engine::Color before{0.1f, 0.2f, 0.3f, 1};
    row.lblCuaVe->SetColor(before);
    row.SetTTLichSu(1, CuaTaiXiu::Tai, 0, CuaTaiXiu::None, 0, 0, "");
    EXPECT_EQ(row.lblCuaDat->Text(), ui::Localization::Get("itemTai"));
    EXPECT_EQ(row.lblCuaDat->GetColor(), (engine::Color{255 / 255.f, 53 / 255.f, 126 / 255.f, 1}));
    EXPECT_EQ(row.lblCuaVe->Text(), "") << "no side: empty";
    EXPECT_EQ(row.lblCuaVe->GetColor(), before) << "and its colour kept";
    // The same row is filled again: a side that was empty must get its text back, and the bet's
    // colour must change from that of Tai to white.
    row.SetTTLichSu(2, CuaTaiXiu::Xiu, 0, CuaTaiXiu::Tai, 0, 0, "");
    EXPECT_EQ(row.lblCuaDat->Text(), ui::Localization::Get("itemXiu"));
    EXPECT_EQ(row.lblCuaDat->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(row.lblCuaVe->Text(), ui::Localization::Get("itemTai"));
    row.SetTTLichSu(3, static_cast<CuaTaiXiu>(7), 0, CuaTaiXiu::Tai, 0, 0, "");
    EXPECT_EQ(row.lblCuaDat->Text(), "") << "an unknown side is no side";
}

TEST_F(ItemLS_XHTaiXiuTest, BuiltInAvatarsAreNumbersAndAnythingElseButAWebAddressTheDefault) {
    struct Case {
        const char* avatar;
        const char* shown;
    };
    // Only short numbers name a built-in avatar: "1234" consists of digits and still gives the
    // default. The last two cases contain "http" but do not start with it, so a search for the
    // word anywhere in the text would wrongly take them for web addresses.
    for (const Case& c :
         {Case{"12", "Avatar/ava12"}, Case{"7", "Avatar/ava7"}, Case{"", "Avatar/ava0"},
          Case{"x7", "Avatar/ava0"}, Case{"1234", "Avatar/ava0"}, Case{"../../etc/passwd", "Avatar/ava0"},
          Case{"file:///etc/passwd?http", "Avatar/ava0"}, Case{"ftp://a.example/http.png", "Avatar/ava0"}}) {
        SCOPED_TRACE(c.avatar);
        auto& row = Row();
        // Hidden beforehand, to show that filling the row switches the avatar on.
        row.anhavarta->node().SetActive(false);
        row.SetTTXepHang(1, c.avatar, "p", 1);
        EXPECT_TRUE(row.anhavarta->node().ActiveSelf());
        EXPECT_EQ(row.anhavarta->TextureName(), c.shown);
        EXPECT_EQ(row.anhavarta->OwnerName(), "p")
            << "whose initials stand in for a picture the art cannot draw";
        EXPECT_EQ(row.urlava, c.avatar);
        EXPECT_FALSE(row.anhLoading && row.anhLoading->Active()) << "nothing is requested";
    }
    // One frame, so the hook has polled the client before the server's list of requests is read.
    Step();
    EXPECT_TRUE(web.Targets().empty());
}

TEST_F(ItemLS_XHTaiXiuTest, AWebAvatarIsDownloadedOnceAndServedFromTheCacheWithinTheHour) {
    const std::string url = Picture("/p.png", 5);
    auto& first = Row();
    first.SetTTXepHang(1, url, "p", 1);
    ASSERT_TRUE(FramesUntil([&] { return PictureWidth(first) == 5; }));
    EXPECT_EQ(first.anhavarta->TextureName(), "");

    // The cache keeps a picture for an hour of the manual clock. 3,500 s is within the 3,600, and
    // a further 3,700 s is past it, so the third row causes the second request.
    time.Advance(3'500);
    auto& second = Row();
    second.SetTTXepHang(2, url, "q", 1);
    ASSERT_TRUE(FramesUntil([&] { return PictureWidth(second) == 5; }));
    EXPECT_EQ(web.Hits("/p.png"), 1) << "the second row is served from the cache";

    time.Advance(3'700);
    auto& third = Row();
    third.SetTTXepHang(3, url, "r", 1);
    // Waits for the request as well as the width, because the picture has the same width as before
    // and could not show by itself that it was fetched again.
    ASSERT_TRUE(FramesUntil([&] { return web.Hits("/p.png") == 2 && PictureWidth(third) == 5; }))
        << "past the hour it is fetched again";

    const std::string mark = Picture("/mark.png", 8, 8);
    auto& marked = Row();
    marked.SetTTXepHang(4, mark, "s", 1);
    // The width stays 0 for this picture, so the end of the loading is what tells that the answer
    // has been handled.
    ASSERT_TRUE(FramesUntil([&] { return web.Hits("/mark.png") == 1 && !marked.anhLoading->Active(); }));
    EXPECT_EQ(PictureWidth(marked), 0);
    EXPECT_EQ(marked.anhavarta->TextureName(), "Avatar/ava0") << "an 8 x 8 picture counts as none";
}

TEST_F(ItemLS_XHTaiXiuTest, ARowFilledAgainOrGoingAwayNeverShowsTheEarlierPicture) {
    auto& row = Row();
    row.SetTTXepHang(1, SlowPicture("/slow.png", 9), "p", 1);
    // Refilled only once the server has seen the request, so there is a download in progress to
    // abandon.
    ASSERT_TRUE(FramesUntil([&] { return web.Hits("/slow.png") == 1; }));
    row.SetTTXepHang(4, "6", "q", 1);
    EXPECT_FALSE(row.anhLoading && row.anhLoading->Active());
    Step();
    // Real time in which the slow answer could finish. The frames after it would deliver the
    // picture if the row were still waiting for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(1'500));
    for (int i = 0; i < 5; ++i) Step(0.05);
    EXPECT_EQ(PictureWidth(row), 0);
    EXPECT_EQ(row.anhavarta->TextureName(), "Avatar/ava6");

    // A row destroyed in the frame its picture arrives in (the list was rebuilt by a message of that frame).
    auto& going = Row();
    going.SetTTXepHang(1, Picture("/fast.png", 11), "p", 1);
    // The removal is completed by a later frame, so the row can still be read below.
    going.node().Destroy();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (going.anhLoading && going.anhLoading->Active() && std::chrono::steady_clock::now() < end) {
        // Polled by hand, because a whole frame would remove the row before its picture came. The
        // loop ends when the loading does, or after 5 s.
        http->Poll();
        pictures->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Shows that the picture was really requested; without this the width of 0 would prove
    // nothing.
    EXPECT_EQ(web.Hits("/fast.png"), 1);
    EXPECT_EQ(PictureWidth(going), 0) << "a row on its way out takes no picture";
    Step();
}

}  // namespace
