/*
 * Checks small platform services: opening web addresses, a simulated advert banner, accelerometer
 * listeners, escaping of message text and the random source. Every test builds its own objects, so
 * no state passes from one to another and their order is free. Callbacks append to local vectors
 * which are then compared whole, so a missing, extra or misordered call fails the test.
 */
#include "platform/services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/accelerometer.h"
#include "platform/messages.h"
#include "platform/random.h"

namespace dusk {
namespace {

struct AddressCase {
  const char* url;
  bool openable;
};

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, OnlyHttpAndHttpsWithAHostAreOpened) {
  const AddressCase c = GetParam();
  EXPECT_EQ(isOpenableWebAddress(c.url), c.openable) << c.url;

  // Declared before the services that are built on it, so it is destroyed after them.
  NoAdverts none;
  Services services(none);
  std::vector<std::string> opened;
  // This opener accepts whatever reaches it, so a false result below does not come from the
  // opener.
  services.setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_EQ(services.openUrl(c.url), c.openable);
  const std::vector<std::string> expected =
      c.openable ? std::vector<std::string>{c.url} : std::vector<std::string>{};
  EXPECT_EQ(opened, expected);
  EXPECT_EQ(services.openedUrls(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddress,
    ::testing::Values(AddressCase{"https://example.com", true},
                      AddressCase{"http://example.com/path?q=1#top", true},
                      AddressCase{"HTTPS://Example.com", true},
                      AddressCase{"https://user@host.org:8080/", true},
                      AddressCase{"http://[::1]:80/", true}, AddressCase{"https://", false},
                      AddressCase{"http:///path", false}, AddressCase{"https://:443/", false},
                      AddressCase{"https://user@/", false}, AddressCase{"http://host/ x", false},
                      AddressCase{"http://host/\tx", false}, AddressCase{"http://host/\nx", false},
                      AddressCase{"http://host\\@evil", false},
                      AddressCase{"javascript:alert(1)", false},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"ftp://host/", false},
                      AddressCase{"//host/", false}, AddressCase{"", false},
                      AddressCase{" https://host", false}, AddressCase{"httpx://host", false}));

TEST(Services, OpenerRefusalIsReportedAndNoOpenerStillRecords) {
  NoAdverts none;
  Services services(none);
  EXPECT_TRUE(services.openUrl("https://a.org"));
  services.setUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(services.openUrl("https://b.org"));
  // The refused address is listed too: the record holds what was attempted, not what succeeded.
  EXPECT_EQ(services.openedUrls(), (std::vector<std::string>{"https://a.org", "https://b.org"}));
}

TEST(Services, SimulatedAdvertsRecordCallsAndShowOnlyACreatedBanner) {
  SimulatedAdverts ads;
  EXPECT_TRUE(ads.isSupported());
  // Showing before creation is logged as a call but displays nothing.
  ads.show(AdvertPosition::Top);
  EXPECT_FALSE(ads.showing());
  ads.init("unit-7");
  ads.create();
  ads.show(AdvertPosition::Bottom);
  EXPECT_TRUE(ads.showing());
  EXPECT_EQ(ads.position(), AdvertPosition::Bottom);
  ads.hide();
  EXPECT_FALSE(ads.showing());
  ads.show(AdvertPosition::Top);
  // Destroyed while on show, the banner must lose both states; the unit id stays.
  ads.destroy();
  EXPECT_FALSE(ads.created());
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(ads.unitId(), "unit-7");
  EXPECT_EQ(ads.calls(), (std::vector<std::string>{"show top", "init", "create", "show bottom",
                                                   "hide", "show top", "destroy"}));
}

TEST(Accelerometer, DeliversToNamedListenersAndKeepsTheLastReading) {
  Accelerometer acc;
  std::vector<std::string> heard;
  acc.addListener("a", [&](const AccelerometerReading& r) {
    heard.push_back("a" + std::to_string(int(r.x)));
    acc.removeListener("b");  // during delivery: b does not hear this one
    // A listener added during delivery first hears the next reading. The second reading makes this
    // call again, but the name is taken by then, so "c" is heard once.
    acc.addListener("c", [&](const AccelerometerReading&) { heard.push_back("c"); });
  });
  acc.addListener("b", [&](const AccelerometerReading&) { heard.push_back("b"); });
  // The name is already in use, so the first listener stays and this one is ignored.
  acc.addListener("a", [&](const AccelerometerReading&) { heard.push_back("duplicate"); });
  acc.deliver({1, 0, -1, 5});
  acc.deliver({2, 0, -1, 6});
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "c"}));
  EXPECT_EQ(acc.last().x, 2);
  EXPECT_TRUE(acc.hasListener("c"));
  EXPECT_FALSE(acc.hasListener("b"));
}

TEST(Messages, GoToTheSinkAsOnePlainLineAndAreKept) {
  Messages m;
  std::vector<std::string> seen;
  m.setSink([&](const std::string& line) { seen.push_back(line); });
  m.tell("bad file\n\x1b[2Jname\t\x7f\xc2\x9b\xc3\xbc");
  EXPECT_EQ(seen, std::vector<std::string>{"bad file\\n\\x1b[2Jname\\t\\x7f\\u009b\xc3\xbc"});
  // The history keeps the escaped line, not the raw text.
  EXPECT_EQ(m.history(), seen);
}

// A terminal set for 8-bit controls takes a lone 0x9b as ESC [; inside well-formed UTF-8 the
// same byte is only part of a character.
TEST(Messages, EscapeC1ControlsAsLoneBytesButKeepTheUtf8TheyArePartOf) {
  // Some literals are split because a hex escape takes in every hex digit after it: unsplit, the 2
  // of "2J" would join \x9b.
  const struct {
    std::string in, shown;
  } cases[] = {
      {"--\x9b"
       "2J",
       "--\\x9b"
       "2J"},
      {"\x80\x9f\xa0", "\\x80\\x9f\xa0"},  // lone bytes; 0xa0 is no control
      {"\xe2\x80\x9b", "\xe2\x80\x9b"},    // U+201B, whole
      {"\xc3\x9b"
       "x",
       "\xc3\x9b"
       "x"},                                     // U+00DB
      {"\xe2\x80", "\xe2\\x80"},                 // cut short: its end stands alone
      {"\xed\xa0\x9b", "\xed\xa0\\x9b"},         // a surrogate is not UTF-8
      {"\xf0\x9f\x98\x9b", "\xf0\x9f\x98\x9b"},  // an emoji, four bytes
  };
  for (const auto& c : cases) EXPECT_EQ(printable(c.in), c.shown) << printable(c.in);
}

TEST(RandomSource, IsDeterministicUniformAndScriptable) {
  RandomSource a(42);
  RandomSource b(42);
  RandomSource c(43);
  double sum = 0;
  int differ = 0;
  constexpr int n = 100000;
  for (int i = 0; i < n; ++i) {
    const double x = a.next();
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 1);
    EXPECT_EQ(x, b.next());
    // Adds one for each differing pair; the check below tolerates at most nine equal draws.
    differ += x != c.next();
    sum += x;
  }
  // The mean of 100000 uniform draws has a standard deviation of about 0.0009, so 0.01 is a wide
  // margin.
  EXPECT_NEAR(sum / n, 0.5, 0.01);
  EXPECT_GT(differ, n - 10);

  RandomSource s(42);
  s.script({0.25, 1.0, -3, 0.5});
  EXPECT_EQ(s.next(), 0.25);
  EXPECT_LT(s.next(), 1.0);  // clamped into [0, 1)
  EXPECT_EQ(s.next(), 0.0);
  EXPECT_EQ(s.scriptedLeft(), 1u);
  EXPECT_EQ(s.next(), 0.5);
  RandomSource fresh(42);
  EXPECT_EQ(s.next(), fresh.next());  // then the seeded sequence, untouched by the script
  // Four scripted values and one seeded value: both kinds count as drawn.
  EXPECT_EQ(s.drawn(), 5u);
}

}  // namespace
}  // namespace dusk
