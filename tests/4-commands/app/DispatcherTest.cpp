/*
 * Checks Dispatch, which runs a handler for the window and returns whether it finished. A failure
 * inside a handler becomes one "Run-time error" message titled RIDARAZ, the pointer goes back to
 * the default, and later handlers still run. While a run is in progress a plain handler is skipped
 * but a Cancel one runs. Also checks the scripted platform: queued answers come first, then a
 * YesNo question gets No and an Ok note gets Ok.
 */
#include "app/Dispatcher.h"

#include <gtest/gtest.h>

#include "engine/Numbers.h"
#include "fixtures/TestWindow.h"

namespace rz {
namespace {

TEST(Dispatch, AFailureEndsTheHandlerWithARunTimeErrorAndTheProgramGoesOn) {
  test::TestWindow w;
  w.f.Window.Pointer = MousePointer::Hourglass;
  // 40000 is above the 16-bit maximum of 32767, so the conversion fails with an overflow.
  bool ok = Dispatch(w.f, [] { ToInt16(40000); });
  EXPECT_FALSE(ok);
  ASSERT_EQ(w.platform.messages.size(), 1u);
  EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");
  EXPECT_EQ(w.platform.messages[0].text, "Run-time error: overflow");
  EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default);
  EXPECT_TRUE(Dispatch(w.f, [] { Divide(1, 2); }));
  Dispatch(w.f, [] { Divide(1, 0); });
  EXPECT_EQ(w.platform.messages.back().text, "Run-time error: division by zero");
}

TEST(Dispatch, DuringARunOnlyCancelActs) {
  test::TestWindow w;
  w.f.RunInProgress = true;
  int runs = 0;
  EXPECT_FALSE(Dispatch(w.f, [&] { ++runs; }));
  EXPECT_TRUE(Dispatch(
      w.f, [&] { ++runs; }, HandlerKind::Cancel));
  EXPECT_EQ(runs, 1);
}

TEST(ScriptedPlatform, AnswersQuestionsFromTheScriptAndHooksTheNthYield) {
  ScriptedPlatform p;
  p.answers = {MsgResult::Yes};
  EXPECT_EQ(p.MessageBox("q1", MsgButtons::YesNo, "T"), MsgResult::Yes);
  EXPECT_EQ(p.MessageBox("q2", MsgButtons::YesNo, "T"), MsgResult::No);
  EXPECT_EQ(p.MessageBox("note", MsgButtons::Ok, "T"), MsgResult::Ok);
  EXPECT_EQ(p.MessageTexts(), (std::vector<std::string>{"q1", "q2", "note"}));
  int pressedAt = 0;
  p.onDoEvents = [&](int n) {
    if (n == 3) pressedAt = n;
  };
  for (int i = 0; i < 5; ++i)
    p.DoEvents();
  EXPECT_EQ(pressedAt, 3);
  EXPECT_EQ(p.doEventsCount, 5);
}

}  // namespace
}  // namespace rz
