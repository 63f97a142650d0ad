/*
 * Feeds keys and pointer positions into two separate queues and takes them out again. Tests either
 * push events directly or script them on the host, which releases them in script order as the
 * program reads or waits. A wait that finds the script used up throws ScriptExhausted instead of
 * hanging. The last test blocks on the real queues and is woken from a second thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/host.h"
#include "platform/input.h"
#include "support/scripted_host.h"

using InputTest = HostTest;

TEST_F(InputTest, KeysAreGivenOnceInOrderWithoutWaiting) {
  EXPECT_EQ(ReadKey(), kKeyNone);
  PushKey('a');
  PushKey(kKeyEnter);
  PushKey(300);
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), kKeyEnter);
  EXPECT_EQ(ReadKey(), 300);
  EXPECT_EQ(ReadKey(), kKeyNone);
}

TEST_F(InputTest, KeyBufferIsSmall) {
  for (int i = 0; i < 1000; ++i) PushKey('0' + i % 10);
  int taken = 0;
  while (ReadKey() != kKeyNone) ++taken;
  // The exact capacity is left open: at least 15 keys must fit, and pushes into a full buffer are
  // dropped.
  EXPECT_GE(taken, 15);
  EXPECT_LT(taken, 1000);
}

TEST_F(InputTest, PointerEventsQueueClampedToThePage) {
  // Starting at -5 shows that a failed read leaves the caller's variables alone.
  int x = -5, y = -5;
  EXPECT_FALSE(NextPointerEvent(x, y));
  EXPECT_EQ(x, -5);
  PushPointer(10, 20);
  // Each coordinate is clamped by itself to 0..639 and 0..479, so the event is kept, not dropped.
  PushPointer(-3, 700);
  PushPointer(900, -1);
  ASSERT_TRUE(NextPointerEvent(x, y));
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  ASSERT_TRUE(NextPointerEvent(x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 479);
  ASSERT_TRUE(NextPointerEvent(x, y));
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 0);
  EXPECT_FALSE(NextPointerEvent(x, y));
}

TEST_F(InputTest, ScriptReleasesEachEventWhenItsQueueIsRead) {
  host.Pointer(1, 1);
  host.Pointer(2, 2);
  host.Key('k');
  int x, y;
  EXPECT_EQ(ReadKey(), kKeyNone);  // a pointer event comes first
  ASSERT_TRUE(NextPointerEvent(x, y));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(ReadKey(), kKeyNone);
  ASSERT_TRUE(NextPointerEvent(x, y));
  EXPECT_EQ(x, 2);
  // Finding no pointer event does not release the key behind it, so the script is not done yet.
  EXPECT_FALSE(NextPointerEvent(x, y));
  EXPECT_FALSE(host.ScriptDone());
  EXPECT_EQ(ReadKey(), 'k');
  EXPECT_TRUE(host.ScriptDone());
}

TEST_F(InputTest, WaitingReleasesTheNextEventAndFailsWhenNoneIsLeft) {
  host.Pointer(3, 4);
  WaitForInput();
  EXPECT_TRUE(PointerWaiting());
  WaitForInput();  // one is waiting: returns at once
  int x, y;
  ASSERT_TRUE(NextPointerEvent(x, y));
  EXPECT_THROW(WaitForInput(), ScriptExhausted);
}

TEST_F(InputTest, WaitKeyLetsEarlierPointerEventsThrough) {
  host.Pointer(5, 6);
  host.Key('q');
  // The pointer event stands before the key in the script, so it is released first and stays
  // queued.
  EXPECT_EQ(WaitKey(), 'q');
  int x, y;
  ASSERT_TRUE(NextPointerEvent(x, y));
  EXPECT_EQ(y, 6);
  EXPECT_THROW(WaitKey(), ScriptExhausted);
}

TEST(InputQueues, WaitOnQueuesWakesForAnEventFromAnotherThread) {
  // The pauses give the main thread time to be blocked before each event arrives.
  std::thread typist([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PushPointer(1, 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PushKey('z');
  });
  WaitOnQueues();
  EXPECT_TRUE(PointerWaiting());
  WaitOnKeys();  // a pointer event alone does not end this wait
  EXPECT_TRUE(KeyWaiting());
  // A thread must be joined before its object is destroyed, or the program terminates.
  typist.join();
}
