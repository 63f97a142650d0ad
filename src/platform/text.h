// The text grid on the screen page: 80 columns by 30 rows of 8 x 16 cells,
// row 1 at the top. Glyphs are drawn in colour 15 on 0, each cell painted
// whole, so blanks erase.
#pragma once

#include <string>

constexpr int kTextRows = 30;
constexpr int kTextColumns = 80;

// Moves the text position; a row or column off the grid raises
// "Illegal function call" and leaves the position as it was.
void Locate(int row, int column);

// Prints at the text position and ends the line: the position moves to
// column 1 of the next row (it stays on the last row; nothing scrolls).
// Text that passes column 80 goes on at column 1 of the next row.
void PrintText(const std::string& text);

// Locate, then PrintText.
void PrintAt(int row, int column, const std::string& text);

// Line input at the text position: prints the prompt and "? ", echoes the
// typed characters (Backspace removes the last one, at most 255 are taken) and
// ends at Enter, moving the text position to column 1 of the next row.
// A comma outside double quotes is not taken; an answer that begins with a
// double quote ends at the next one, without the quotes. Blocks until Enter.
std::string InputText(const std::string& prompt);
