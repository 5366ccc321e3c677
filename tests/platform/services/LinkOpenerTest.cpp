/*
 * Checks which addresses a link opener accepts and in what form it passes them on. The recording
 * opener keeps accepted addresses in a list instead of launching anything, so the tests compare
 * both the returned result and that list. Messenger links are built from a prefix and a page id,
 * and the finished address goes through the same web-only rule. The last test shows that the
 * system opener in headless mode also records rather than launches.
 */
#include <gtest/gtest.h>

#include "platform/engine/Settings.h"
#include "platform/net/TempDir.h"
#include "platform/services/Doubles.h"
#include "platform/services/LinkOpener.h"

namespace {

using services::LinkResult;

TEST(LinkOpener, RefusesEverythingButWebAddresses) {
    services::RecordingLinkOpener links;
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(document.cookie)", "JAVASCRIPT:alert(1)",
          "fb-messenger://user-thread/4", "intent://x#Intent;end", "data:text/html,<b>x</b>",
          "mailto:a@b.example", "-e http://a.example", "https://a.example\x01@b/", "", "   "}) {
        // The list covers other schemes in either case, an option-like leading dash, a control
        // character inside a web address, and blank input.
        EXPECT_EQ(links.Open(bad), LinkResult::Refused) << bad;
    }
    // Refusal must come before the launch step, so nothing was recorded.
    EXPECT_TRUE(links.opened.empty());
}

TEST(LinkOpener, OpensWebAddressesReEncoded) {
    services::RecordingLinkOpener links;
    EXPECT_EQ(links.Open("https://example.com/terms"), LinkResult::Opened);
    // Scheme and host come out in lower case, the space becomes %20 and each backtick %60. The
    // characters ; $ ( ) stay as they are, so the output is a valid address but not quoted for a
    // shell.
    EXPECT_EQ(links.Open("HTTPS://Example.com/a b;$(reboot)`x`"), LinkResult::Opened);
    ASSERT_EQ(links.opened.size(), 2u);
    EXPECT_EQ(links.opened[0], "https://example.com/terms");
    EXPECT_EQ(links.opened[1], "https://example.com/a%20b;$(reboot)%60x%60");
    // A good address whose launch fails gives Failed, which callers can tell from Refused.
    links.failLaunch = true;
    EXPECT_EQ(links.Open("https://example.com/"), LinkResult::Failed);
}

TEST(LinkOpener, MessengerLinkTakesItsPrefixFromSettings) {
    const auto dir = testing_support::FreshTestDir("links");
    {
        engine::Settings settings(dir / "settings.json");
        services::RecordingLinkOpener links(&settings);
        EXPECT_EQ(links.OpenMessenger("4"), LinkResult::Opened);
        EXPECT_EQ(links.OpenMessenger("Page.Name_2-x"), LinkResult::Opened);
        // The opener already exists, so the new prefix must be looked up when a link is opened
        // rather than once at construction.
        settings.SetString(services::LinkOpener::kMessengerPrefixKey, "https://chat.example/t/");
        EXPECT_EQ(links.OpenMessenger("99"), LinkResult::Opened);
        EXPECT_EQ(links.opened, (std::vector<std::string>{"https://m.me/4", "https://m.me/Page.Name_2-x",
                                                          "https://chat.example/t/99"}));
        // A prefix changed to something that is not a web address does not become a way to open other things.
        settings.SetString(services::LinkOpener::kMessengerPrefixKey, "file:///");
        EXPECT_EQ(links.OpenMessenger("etc"), LinkResult::Refused);
    }
    std::filesystem::remove_all(dir);
}

TEST(LinkOpener, RefusesBadPageIds) {
    services::RecordingLinkOpener links;
    // Ids that could add a path, query, fragment or escape are refused, as are non-ASCII ones. The
    // length limit is 64: 65 letters fail here and 64 pass below.
    for (const std::string& bad :
         {std::string(), std::string(65, 'a'), std::string("a/b"), std::string("../x"), std::string("a b"),
          std::string("a?x=1"), std::string("a#b"), std::string("a%2F"), std::string("\xc3\xa1"),
          std::string("a\nb")}) {
        EXPECT_EQ(links.OpenMessenger(bad), LinkResult::Refused) << bad;
    }
    EXPECT_EQ(links.OpenMessenger(std::string(64, 'a')), LinkResult::Opened);
    EXPECT_EQ(links.opened.size(), 1u);
}

TEST(LinkOpener, HeadlessSystemOpenerRecordsInsteadOfOpening) {
    // The null settings pointer is fine for Open here. Headless mode keeps the address rule, so
    // the refused file address is missing from the record.
    services::SystemLinkOpener links(nullptr, /*headless=*/true);
    EXPECT_EQ(links.Open("https://m.me/4"), LinkResult::Opened);
    EXPECT_EQ(links.Open("file:///etc/passwd"), LinkResult::Refused);
    EXPECT_EQ(links.Recorded(), std::vector<std::string>{"https://m.me/4"});
}

}  // namespace
