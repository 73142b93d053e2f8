/*
 * Checks that text from outside, whether a command line, an input script or a recorded replay,
 * becomes typed values or is refused with an error. Both parsers return a result holding an error
 * string beside the data, and an empty error means success, so tests assert on the error before
 * they look at the values. Replays go through the same parser as scripts, with a flag that makes
 * it demand a header first. The round-trip tests feed the writers' output back into that parser,
 * so a change to the written format must be matched in the reader.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/input_script.h"
#include "app/options.h"

namespace dusk {
namespace {

// The list holds arguments only: no program name comes first, so the first string is already an
// option.
ParseResult parse(std::initializer_list<const char*> args) {
  return parseOptions(std::vector<std::string>(args.begin(), args.end()));
}

TEST(Options, GoodCommandLines) {
  auto r = parse({"--variant", "android", "--developer", "--seed", "42", "--save-dir", "/tmp/x",
                  "--window", "640x400", "--headless", "--frames", "600", "--watch",
                  "deathHorse.y,gameOver", "--watch-every", "7"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.variant, VariantChoice::Android);
  EXPECT_TRUE(r.options.developer);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.windowWidth, 640);
  EXPECT_EQ(r.options.windowHeight, 400);
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 600u);
  // The watch list is split at commas and keeps the order given.
  EXPECT_EQ(r.options.watch, (std::vector<std::string>{"deathHorse.y", "gameOver"}));
  EXPECT_EQ(r.options.watchEvery, 7u);
  EXPECT_EQ(parse({}).options.variant, VariantChoice::Desktop);
  EXPECT_EQ(parse({"--bot", "7", "--frame-stats", "300"}).options.frameStats, 300u);
  EXPECT_EQ(parse({"--screenshot", "a.png", "--screenshot-scale", "2"}).options.screenshotScale, 2);
  EXPECT_EQ(parse({"--screenshot", "a.png", "--screenshot-pad", "dpdown,a"}).options.screenshotPad,
            (std::vector<std::string>{"dpdown", "a"}));
  const Options desk = parse({"--letterbox", "--no-smooth", "--config-dir", "/tmp/c"}).options;
  EXPECT_TRUE(desk.letterbox);
  EXPECT_FALSE(desk.smoothMotion);
  EXPECT_EQ(desk.configDir, "/tmp/c");
  // These flags record whether an option was typed, not what its value is: the desk line gave
  // neither a window nor a variant, the first line gave both.
  EXPECT_FALSE(desk.windowGiven || desk.variantGiven);
  EXPECT_TRUE(r.options.windowGiven && r.options.variantGiven);
}

TEST(Options, BadCommandLinesNameTheProblem) {
  struct Case {
    std::vector<const char*> args;
    const char* mentions;
  };
  // Each row is matched by a fragment of its message, so wording around the fragment may change
  // freely. Several rows hold options that are good alone and refused only in company, such as a
  // replay with a bot. The three journey rows each leave out one of headless, bot and save folder,
  // so each proves its own requirement.
  const Case cases[] = {
      {{"--variant", "windows"}, "desktop, android or ios"},
      {{"--variant"}, "--variant"},
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--seed", "-3"}, "--seed"},
      {{"--seed", "12abc"}, "--seed"},
      {{"--window", "big"}, "--window"},
      {{"--window", "10x10"}, "--window"},
      {{"--watch", "a,,b"}, "empty item"},
      {{"--watch-every", "0"}, "--watch-every"},
      {{"--replay", "r.txt", "--bot", "3"}, "--replay"},
      {{"--input", "a.txt", "--bot", "3"}, "--bot"},
      {{"--frame-stats", "0"}, "--frame-stats"},
      {{"--frame-stats", "60", "--headless"}, "measures a window"},
      {{"--screenshot", "a.png", "--frame-stats", "60"}, "measures a window"},
      {{"--screenshot", "a.png", "--screenshot-scale", "0"}, "--screenshot-scale"},
      {{"--screenshot", "a.png", "--screenshot-scale", "9"}, "--screenshot-scale"},
      {{"--screenshot-scale", "2"}, "add --screenshot"},
      {{"--screenshot", "a.png", "--screenshot-pad", "dpdown,,a"}, "--screenshot-pad"},
      {{"--screenshot-pad", "dpdown"}, "add --screenshot"},
      {{"--journey", "--bot", "7", "--save-dir", "s"}, "needs --headless"},
      {{"--journey", "--headless", "--save-dir", "s"}, "--bot SEED"},
      {{"--journey", "--headless", "--bot", "7"}, "--save-dir DIR"},
  };
  for (const Case& c : cases) {
    auto r = parseOptions(std::vector<std::string>(c.args.begin(), c.args.end()));
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args[0] << " -> " << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
  }
}

// With `replay` set, the text must open with the replay header; without it, events may start at
// the first line.
ParsedScript script(const std::string& text, bool replay = false) {
  std::istringstream in(text);
  return parseInputScript(in, replay);
}

TEST(InputScript, ReadsEveryKindOfEvent) {
  auto s = script(
      "# a run\n"
      "at 0 key-down 32   # jump\n"
      "at 3 key-up 32\n"
      "\n"
      "at 10 press 400 200.5\n"
      "at 10 release 400 200.5\n"
      "at 12 touch-begin 10 20\n"
      "at 12 touch-end 10 20\n"
      "at 20 click mapAndPowersMenu.cancelButton\n"
      "at 30 tilt 0.1 -0.5 0.9\n");
  ASSERT_EQ(s.error, "");
  // Eight events from eleven lines: the opening comment, the blank line and the trailing "# jump"
  // add nothing. Two events may share a frame, as the pairs at 10 and 12 do.
  ASSERT_EQ(s.events.size(), 8u);
  EXPECT_EQ(s.events[0].event.kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(s.events[0].event.code, 32);
  EXPECT_EQ(s.events[2].event.kind, InputEvent::Kind::Press);
  EXPECT_DOUBLE_EQ(s.events[2].event.y, 200.5);
  // A click names a control instead of a point, and the name is kept beside the event, not inside
  // it.
  EXPECT_EQ(s.events[6].clickTarget, "mapAndPowersMenu.cancelButton");
  EXPECT_EQ(s.events[7].event.kind, InputEvent::Kind::Tilt);
  EXPECT_DOUBLE_EQ(s.events[7].event.z, 0.9);
}

TEST(InputScript, BadLinesGiveTheirLineNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"at 1 key-down 32\njump now\n", "line 2:"},
      {"at x key-down 32\n", "line 1: bad frame"},
      {"at 5 key-down 32\nat 4 key-up 32\n", "line 2: frames must not go backwards"},
      {"\n\nat 1 wiggle 3\n", "line 3: unknown event 'wiggle'"},
      {"at 1 press 3\n", "line 1: press takes 2 numbers"},
      {"at 1 key-down 999\n", "line 1: bad key code"},
      {"at 1 tilt 1 2 nan\n", "line 1: bad number"},
      {"at 1 click\n", "line 1: click takes one"},
      {"at 18446744073709551600 key-down 32\n", "line 1: frame 18446744073709551600 is past"},
      {"at 1 key-down 32\nat 100000000000 key-up 32\n", "line 2: frame 100000000000 is past"},
  };
  for (const Case& c : cases) {
    auto s = script(c.text);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << c.text << " -> " << s.error;
    // One bad line discards the whole script, including good lines before it, as in the first
    // case.
    EXPECT_TRUE(s.events.empty());
  }
}

// A window losing the focus takes nothing after it, and a recording writes it back as read.
TEST(InputScript, FocusLostStandsAloneAndRoundTrips) {
  auto s = script("at 7 focus-lost\n");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.events.size(), 1u);
  EXPECT_EQ(s.events[0].event.kind, InputEvent::Kind::FocusLost);
  EXPECT_EQ(formatScriptLine(7, s.events[0].event), "at 7 focus-lost");
  EXPECT_EQ(script("at 1 focus-lost 3\n").error, "line 1: focus-lost takes nothing after it");
}

// Lines of nothing but white space of any kind are blank, in a replay's header as in a script.
TEST(InputScript, LinesOfOnlyWhiteSpaceAreBlank) {
  for (const char* blank : {"\v", "\f", " \v\f\t\r ", "\f# note"}) {
    // Printed with escapes, since these characters would be invisible in a failure message.
    SCOPED_TRACE(::testing::PrintToString(std::string(blank)));
    EXPECT_EQ(script(std::string(blank) + "\nat 1 key-down 32\n").events.size(), 1u);
    const auto replay = script(std::string(blank) + "\ndusklope-replay 1\n" + blank +
                                   "\nseed 4\nat 2 key-up 32\n" + blank + "\nat 9 end\n",
                               true);
    EXPECT_EQ(replay.error, "");
    EXPECT_EQ(replay.events.size(), 1u);
    EXPECT_EQ(replay.endFrame, 9u);
  }
  // Vertical tab and form feed also separate the words within a line.
  EXPECT_EQ(script("at\v1\fkey-down 32\n").events.size(), 1u);
}

TEST(Replay, HeaderRoundTripsAndEventsFollow) {
  ReplayHeader h;
  h.variant = "ios";
  h.developer = true;
  h.seed = 99;
  h.frameRate = 28;
  // The # inside the saved text must survive, although elsewhere in a script it begins a comment.
  h.saveJson = R"({"topScore":12,"note":"a # inside"})";
  std::ostringstream out;
  writeReplayHeader(out, h);
  InputEvent e;
  e.kind = InputEvent::Kind::TouchBegin;
  e.x = 12.25;
  e.y = 400;
  out << formatScriptLine(17, e) << "\n";
  e.kind = InputEvent::Kind::KeyUp;
  e.code = 88;
  out << formatScriptLine(18, e) << "\n";
  out << "at 40 end\n";

  auto s = script(out.str(), true);
  ASSERT_EQ(s.error, "");
  ASSERT_TRUE(s.header);
  EXPECT_EQ(s.header->variant, "ios");
  EXPECT_TRUE(s.header->developer);
  EXPECT_EQ(s.header->seed, 99u);
  EXPECT_EQ(s.header->saveJson, h.saveJson);
  ASSERT_EQ(s.events.size(), 2u);
  EXPECT_EQ(s.events[0].frame, 17u);
  EXPECT_DOUBLE_EQ(s.events[0].event.x, 12.25);
  EXPECT_EQ(s.events[1].event.code, 88);
  // The end line sets this frame and is not counted among the events.
  EXPECT_EQ(s.endFrame, 40u);
  EXPECT_NE(script(out.str() + "at 41 key-down 32\n", true).error.find("line 10: nothing may follow"),
            std::string::npos);
}

TEST(Replay, RefusesOtherFormatsAndPlainScripts) {
  EXPECT_NE(script("dusklope-replay 2\nat 1 key-down 32\n", true).error.find("format version 2"),
            std::string::npos);
  EXPECT_NE(script("at 1 key-down 32\n", true).error.find("not a replay"), std::string::npos);
  EXPECT_NE(script("", true).error.find("not a replay"), std::string::npos);
  EXPECT_NE(script("dusklope-replay 1\nvariant windows\n", true).error.find("line 2"),
            std::string::npos);
}

}  // namespace
}  // namespace dusk
