// The screen page: 640 x 480 colour numbers 0 to 15 with the standard
// 16-colour palette, and its drawing operations. Every operation changes the
// page at once; the host shows it on its own.
#pragma once

#include <cstdint>

#include "platform/table.h"

constexpr int kPageWidth = 640;
constexpr int kPageHeight = 480;
constexpr int kDefaultColor = 15;

// Opens the page: every pixel black, the text position at row 1, column 1.
void OpenScreen();

// The colour number at (x, y); 0 for a point off the page.
int PagePixel(int x, int y);

// Sets one pixel; a point off the page is ignored.
void SetPixel(int x, int y, int color);

// A solid line in the default colour, both end points drawn.
void DrawLine(int x1, int y1, int x2, int y2);

// A circle outline, closed for a fill that spreads through horizontal and
// vertical neighbours.
void DrawCircle(int cx, int cy, int radius, int color);

// Fills from (x, y) through horizontal and vertical neighbours up to the
// border colour; nothing happens when the start pixel has the border colour.
void FloodFill(int x, int y, int fill_color, int border_color);

// Copies the box from (x1, y1) to (x2, y2), both included, into buf in the
// planar box layout (width, height, then per row four bit planes, leftmost
// pixel in the highest bit). A box not wholly on the page, or too large for
// buf, raises "Illegal function call" and copies nothing; returns false then.
bool CopyBox(int x1, int y1, int x2, int y2, Table<int16_t>& buf);

// Puts a box buffer back with its top-left corner at (x, y), plainly or with
// XOR of the colour numbers. Refused like CopyBox when the box leaves the page
// or the buffer is shorter than its stated size.
bool PutBox(int x, int y, const Table<int16_t>& buf, bool xor_mode);
