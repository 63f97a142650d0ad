// The program's one open file (file number 1): either a sequential text file
// opened for reading, or a file of 6-byte records.
#pragma once

#include <array>
#include <cstdint>
#include <string>

using Record = std::array<uint8_t, 6>;

// Opens a file for sequential reading; a missing file raises "File not found"
// (other failures their own fault). Returns false when nothing was opened.
bool OpenInput(const std::string& name);

// Opens a file for record access, creating it empty when missing. Returns
// false, after the fault report, when it cannot be opened.
bool OpenRecords(const std::string& name);

// Closes the open file, if any.
void CloseFile();

// End-of-file test of the sequential file: true at the end or at a byte 26;
// false while only blanks or tabs remain.
bool AtEndOfFile();

// One text item (quotes, commas, line ends, trailing blanks; the settings
// reader's rules). At the end of the file: "Input past end of file", empty.
std::string ReadItem();

// One number item into a 16-bit integer (blanks, commas and line ends
// separate; an item without digits is 0; halves to even). Faults: "Input past
// end of file" (result 0), "Overflow" outside 16 bits (result 0).
int16_t ReadNumber();
// The same, telling whether there was a number item to read: false when the
// read met the end of the file (after its fault report).
bool ReadNumber(int16_t& value);

// Length in bytes of the record file.
long RecordFileLength();

// Record r (from 1) of the record file: bytes past the end read as 0.
Record ReadRecord(long r);

// Writes record r, lengthening the file as needed; never shortens it.
// False, after the fault report, when the record could not be written.
bool WriteRecord(long r, const Record& rec);
