/*
 * Checks which addresses the URL code takes and in what form it hands them back. One table pairs
 * inputs with their normalized text, and one list holds strings that parsing must refuse.
 */
#include <gtest/gtest.h>

#include "platform/net/Url.h"

namespace {

TEST(WebUrl, AcceptsHttpAndHttpsInCanonicalForm) {
    struct Case {
        const char* in;
        const char* out;
    };
    // In "%41%zz" the valid escape stays as it is, while the stray percent sign becomes %25.
    // Blanks around an address are dropped, but a newline inside its path is escaped.
    const Case cases[] = {
        {"https://m.me/4", "https://m.me/4"},
        {"HTTP://Example.COM", "http://example.com/"},
        {"  https://a.example:8443/p?q=1#top ", "https://a.example:8443/p?q=1#top"},
        {"https://a.example/a b\"c<d>", "https://a.example/a%20b%22c%3Cd%3E"},
        {"https://a.example/x?u=%41%zz", "https://a.example/x?u=%41%25zz"},
        {"https://a.example/\xc3\xa1", "https://a.example/%C3%A1"},
        {"http://127.0.0.1:8080/getlangmolra.aspx?t=1", "http://127.0.0.1:8080/getlangmolra.aspx?t=1"},
        {"http://[::1]:80/", "http://[::1]:80/"},
        {"https://a.example/x\n\ty", "https://a.example/x%0A%09y"},
    };
    for (const auto& c : cases) {
        auto url = net::NormalizeWebUrl(c.in);
        // Must stop the test here, since the next line dereferences the result.
        ASSERT_TRUE(url.has_value()) << c.in;
        EXPECT_EQ(*url, c.out);
    }
}

TEST(WebUrl, RefusesWhatIsNotAPlainWebAddress) {
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "JavaScript://a.example/%0aalert(1)",
          "intent://scan/#Intent;end", "ftp://a.example/", "data:text/html,x", "//a.example/", "https://",
          "https:///path", "https://user:pw@a.example/", "https://a.example:0/", "https://a.example:99999/",
          "https://a.example:8x/", "https://a b.example/", "https://\xc3\xa1.example/",
          "https://a.example;rm -rf/", "", "m.me/4"}) {
        EXPECT_FALSE(net::ParseWebUrl(bad).has_value()) << bad;
    }
}

}  // namespace
