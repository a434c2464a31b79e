/*
 * Checks the reports sent after an install: which addresses are built for a referrer and an
 * e-mail, and when the controller sends them. The plain tests call the address builders directly;
 * the fixture passes messages to the controller and reads back what reached the loopback server.
 * The stored "sentref" carries the state between messages: it holds a referrer still to be
 * reported, then "yes" once the server has accepted it. processingRef keeps a second report from
 * starting while one is under way.
 */
#include <gtest/gtest.h>

#include "game/services/report_urls.hpp"
#include "services_fixture.hpp"

namespace {

using services_test::ServicesTest;
using Requests = std::vector<std::string>;

constexpr const char* kReferrerPath = "/gamedownload/download.php";
constexpr const char* kEmailPath = "/apps/zorva_emailid.php";

TEST(ReportUrls, EveryValueIsEscapedAndTheReferrerSplitsAtItsUnderscores) {
    struct Case {
        std::string referrer, query;
    };
    // The text is split first and its parts are escaped afterwards, so "a&d=evil#x_y z" gives two
    // values and no extra parameter. Parts past the second are dropped, as with "a_b_c", and
    // without an underscore d_type is left out. Text beyond ASCII is escaped byte by byte.
    for (const Case& c : std::vector<Case>{
             {"site_cpc", "download_from=site&download_to=com.city.game&d_type=cpc"},
             {"a_b_c", "download_from=a&download_to=com.city.game&d_type=b"},
             {"_x", "download_from=&download_to=com.city.game&d_type=x"},
             {"plain", "download_from=plain&download_to=com.city.game"},
             {"a&d=evil#x_y z",
              "download_from=a%26d%3Devil%23x&download_to=com.city.game&d_type=y%20z"},
             {"\xe4\xb8\xad\n", "download_from=%E4%B8%AD%0A&download_to=com.city.game"},
         }) {
        EXPECT_EQ(game::referrerReportUrl("https://t.example", c.referrer, "com.city.game"),
                  "https://t.example/gamedownload/download.php?" + c.query)
            << c.referrer;
    }
    EXPECT_EQ(game::emailReportUrl("https://m.example", "name.xml", 7),
              "https://m.example/apps/zorva_emailid.php?emailid=name&gameno=7");
    // The "&" and "=" inside the address are escaped, so the real gameno at the end stays the
    // single one.
    EXPECT_EQ(game::emailReportUrl("https://m.example", "a.b@c.d&gameno=9", 0),
              "https://m.example/apps/zorva_emailid.php?emailid=a.b%40c.d%26gameno%3D9&gameno=0");
}

class InstallReportsTest : public ServicesTest {
protected:
    // The package name goes into download_to, so it is set before any referrer is handed over.
    InstallReportsTest() {
        game::gameConfigs::statics(*world).gamePackageID = "com.city.game";
        controller();
    }
    void referrer(std::string_view text) {
        controller().myreferrer(text);
        settle();
    }
    // Returns the queries alone, in order of arrival. Without a "?" find() gives npos, and adding
    // 1 wraps to 0, so the whole request would be kept.
    Requests referrerRequests() {
        Requests found;
        for (const auto& r : server.requests())
            if (r.starts_with(kReferrerPath)) found.push_back(r.substr(r.find('?') + 1));
        return found;
    }
};

TEST_F(InstallReportsTest, AReportedReferrerIsSentOnceAndForAll) {
    server.answer(kReferrerPath, 200, "ok");
    referrer("site_cpc");
    EXPECT_EQ(referrerRequests(),
              Requests{"download_from=site&download_to=com.city.game&d_type=cpc"});
    EXPECT_EQ(store().getString("sentref"), "yes");
    EXPECT_EQ(statics().myrefff, "site_cpc");
    EXPECT_FALSE(controller().processingRef);

    // The stored "yes" stops this one, although the guard is down again.
    referrer("other_ref");
    EXPECT_EQ(referrerRequests().size(), 1u);
}

TEST_F(InstallReportsTest, AFailedReportStaysPendingAndTheNextMessageRetriesIt) {
    server.answer(kReferrerPath, 500);
    referrer("site_cpc");
    // The failed text itself is stored, which is what lets a later message send it again. The
    // guard must also come down, or that message would be ignored.
    EXPECT_EQ(store().getString("sentref"), "site_cpc");
    EXPECT_FALSE(controller().processingRef);
    EXPECT_TRUE(logged->contains("referrer report failed: HTTP 500"));

    // Too short to report itself: the pending one goes again, and this time arrives.
    server.answer(kReferrerPath, 200);
    referrer("ab");
    EXPECT_EQ(referrerRequests(),
              (Requests{"download_from=site&download_to=com.city.game&d_type=cpc",
                        "download_from=site&download_to=com.city.game&d_type=cpc"}));
    EXPECT_EQ(store().getString("sentref"), "yes");
}

TEST_F(InstallReportsTest, AMessageThatReportsNothingLeavesTheGuardUpForTheRun) {
    server.answer(kReferrerPath, 200);
    // Nothing is pending and "ab" is too short, so no request goes out whose answer could lower
    // the guard. The valid referrer that follows is then neither sent nor stored.
    referrer("ab");
    referrer("site_cpc");
    EXPECT_TRUE(referrerRequests().empty());
    EXPECT_TRUE(controller().processingRef);
    EXPECT_FALSE(store().has("sentref"));
}

TEST_F(InstallReportsTest, TheEmailGoesOutTrimmedAndEscapedWithTheCatalogueNumber) {
    server.answer(kEmailPath, 200);
    facade().gameXML_ID = 42;
    controller().OnEmail("player+1@mail.example.xml");
    controller().OnEmail("no");
    settle();
    // Comparing the full list also shows that "no" sent nothing.
    EXPECT_EQ(server.requests(),
              Requests{std::string(kEmailPath) + "?emailid=player%2B1%40mail&gameno=42"});
    EXPECT_TRUE(logged->contains("no e-mail given"));
    EXPECT_TRUE(logged->contains("e-mail reported"));
    EXPECT_FALSE(store().has("sentref"));
}

}  // namespace
