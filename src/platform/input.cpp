/*
 * Two queues, one of keys and one of pointer places, carry events from the host's pushes to the
 * program's reads. Both share one lock and one condition variable. A read first lets the host
 * poll, then takes the front event under the lock; a wait sleeps in the host, which may in turn
 * sleep on the condition variable here.
 */
#include "platform/input.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/host.h"
#include "platform/internal.h"

namespace {

// Keys typed beyond this wait nowhere; pointer events beyond this push out
// the oldest, so a pointer moved during the run leaves only recent places.
constexpr size_t kKeyBufferSize = 64;
constexpr size_t kPointerQueueSize = 1024;

std::mutex queue_lock;
std::condition_variable queue_changed;
std::deque<int> keys;
std::deque<std::pair<int, int>> pointers;

using Guard = std::lock_guard<std::mutex>;

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

}  // namespace

void PushKey(int key) {
  if (key == kKeyNone) return;
  {
    Guard guard(queue_lock);
    if (keys.size() >= kKeyBufferSize) return;
    keys.push_back(key);
  }
  // Waiters for keys and waiters for either queue share this condition, so all are woken and each
  // tests its own queue again.
  queue_changed.notify_all();
}

void PushPointer(int x, int y) {
  {
    Guard guard(queue_lock);
    if (pointers.size() >= kPointerQueueSize) pointers.pop_front();
    // Places off the page are pulled to its edge: (700, -5) is queued as (639, 0).
    pointers.emplace_back(Clamp(x, 0, kPageWidth - 1), Clamp(y, 0, kPageHeight - 1));
  }
  queue_changed.notify_all();
}

bool KeyWaiting() {
  Guard guard(queue_lock);
  return !keys.empty();
}

bool PointerWaiting() {
  Guard guard(queue_lock);
  return !pointers.empty();
}

void WaitOnQueues() {
  std::unique_lock<std::mutex> lock(queue_lock);
  queue_changed.wait(lock, [] { return !keys.empty() || !pointers.empty(); });
}

void WaitOnKeys() {
  std::unique_lock<std::mutex> lock(queue_lock);
  queue_changed.wait(lock, [] { return !keys.empty(); });
}

void ClearQueues() {
  Guard guard(queue_lock);
  keys.clear();
  pointers.clear();
}

int ReadKey() {
  // Polled before the lock is taken, because a host may push events from this call and PushKey
  // takes the same lock.
  CurrentHost().PollFor(InputKind::kKey);
  Guard guard(queue_lock);
  if (keys.empty()) return kKeyNone;
  const int key = keys.front();
  keys.pop_front();
  return key;
}

int WaitKey() {
  for (;;) {
    // The queue is read again after each wait, since the default WaitForKey falls back on
    // WaitForInput, which a pointer event alone may end.
    const int key = ReadKey();
    if (key != kKeyNone) return key;
    CurrentHost().WaitForKey();
  }
}

bool NextPointerEvent(int& x, int& y) {
  CurrentHost().PollFor(InputKind::kPointer);
  Guard guard(queue_lock);
  if (pointers.empty()) return false;
  x = pointers.front().first;
  y = pointers.front().second;
  pointers.pop_front();
  return true;
}

void WaitForInput() {
  CurrentHost().PollFor(InputKind::kAny);
  // An event that arrives after this test is not lost: WaitOnQueues tests the queues again under
  // the lock before it sleeps.
  if (KeyWaiting() || PointerWaiting()) return;
  CurrentHost().WaitForInput();
}
