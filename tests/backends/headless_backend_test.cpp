/*
 * Drives a Runtime through HeadlessBackend with scripted keys and checks at which step each one
 * arrives. KeyLog stamps keys with the step and frame counts at delivery, so one comparison of
 * strings covers both order and timing. The script is set before run or step, which then advance
 * the runtime without a window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"

namespace dusk {
namespace {

RuntimeOptions options() {
  RuntimeOptions o;
  o.saveFolder = std::filesystem::temp_directory_path() / "dusk-headless-test-unused";
  return o;
}

InputEvent keyDown(int code) { return InputEvent{InputEvent::Kind::KeyDown, code}; }

// Each delivered key as "<code>@<step>/<frames displayed so far>".
struct KeyLog {
  explicit KeyLog(Runtime& rt) {
    // The listener holds this and rt by reference, so the log must stay where it is while keys can
    // still arrive.
    rt.stage().addKeyListener(KeyEventType::Down, "log", [this, &rt](const KeyEvent& e) {
      entries.push_back(std::to_string(e.keyCode) + "@" + std::to_string(rt.stepCount()) + "/" +
                        std::to_string(rt.stage().frameCount()));
    });
  }
  std::vector<std::string> entries;
};

TEST(HeadlessBackend, DeliversEachEventBeforeTheStepOfItsFrameInOrder) {
  Runtime rt(options());
  HeadlessBackend backend(rt);
  KeyLog log(rt);
  backend.setScript({{0, keyDown(1)}, {2, keyDown(2)}, {2, keyDown(3)}, {5, keyDown(4)}});
  int after = 0;
  backend.run(6, [&] { ++after; });
  EXPECT_EQ(log.entries, (std::vector<std::string>{"1@0/0", "2@2/2", "3@2/2", "4@5/5"}));
  EXPECT_EQ(after, 6);
  EXPECT_EQ(rt.stepCount(), 6u);
  // Six steps at 28 a second make about 214.29 ms. The comparison is exact, so the clock has to
  // follow the steps, not real time.
  EXPECT_EQ(rt.clock().now(), 6 * 1000.0 / 28);
}

TEST(HeadlessBackend, AddedEventsKeepFrameOrderAndLateOnesComeAtTheNextStep) {
  Runtime rt(options());
  HeadlessBackend backend(rt);
  KeyLog log(rt);
  backend.setScript({{3, keyDown(30)}, {1, keyDown(10)}});  // unsorted: sorted stably
  backend.addEvent({3, keyDown(31)});
  backend.addEvent({2, keyDown(20)});
  backend.run(4);
  backend.addEvent({0, keyDown(99)});  // its frame has passed
  backend.step();
  EXPECT_EQ(log.entries,
            (std::vector<std::string>{"10@1/1", "20@2/2", "30@3/3", "31@3/3", "99@4/4"}));
}

TEST(HeadlessBackend, RunStopsWhenTheGameQuits) {
  Runtime rt(options());
  HeadlessBackend backend(rt);
  backend.run(100, [&] {
    // The callback runs after a step, so quitting in the third one keeps the fourth from starting.
    if (rt.stepCount() == 3) rt.services().quit();
  });
  EXPECT_EQ(rt.stepCount(), 3u);
}

}  // namespace
}  // namespace dusk
