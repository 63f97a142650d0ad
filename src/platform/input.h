// Keyboard and pointer, gathered by the host on its own thread.
#pragma once

// Key codes: printable keys give their character; these name the others.
constexpr int kKeyNone = 0;
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

// The next key typed, or kKeyNone when none is waiting. Never waits; each key
// is given once. A lone modifier is no key.
int ReadKey();

// Waits (sleeping, not spinning) until a key is typed and returns it; a key
// already waiting returns at once.
int WaitKey();

// Takes the next waiting pointer event: true and its position (x 0 to 639,
// y 0 to 479), or false when none is waiting.
bool NextPointerEvent(int& x, int& y);

// Sleeps until a key or a pointer event is waiting; returns at once when one
// is. For loops that poll with nothing to do.
void WaitForInput();
