/*
 * Writes small files byte by byte, reads them back as items, numbers or six-byte records, and
 * compares values and faults. One file is open at a time in the platform layer, so the calls take
 * no handle and tests close it before reading its bytes with ReadFile. Input readers are looped
 * until AtEndOfFile, which makes the count of items as much a part of each expectation as their
 * values. Where a fault is expected, a yes is queued first so that the reader returns its neutral
 * result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fault.h"
#include "platform/files.h"
#include "support/scripted_host.h"

class FilesTest : public HostTest {
 protected:
  // Every item of a file made of bytes, read as the settings reader loops.
  std::vector<std::string> ReadAllItems(const std::string& bytes) {
    WriteFile("items.txt", bytes);
    std::vector<std::string> items;
    // A failed open returns no items, so a caller's comparison fails instead of looping on a file
    // that is not open.
    if (!OpenInput("items.txt")) return items;
    while (!AtEndOfFile()) items.push_back(ReadItem());
    CloseFile();
    return items;
  }
};

namespace {

struct ItemCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> items;
};

}  // namespace

TEST_F(FilesTest, ItemReaderRules) {
  // Blanks and tabs are dropped before an item but kept inside it. A comma or line end closes the
  // item, so ",a" starts with an empty one. After a closing quote, everything up to the next
  // separator is dropped: junk vanishes and y is the next item.
  const std::vector<ItemCase> cases = {
      {"header and label on two lines", "[HUNGRTHR]\r\nHngrThr=40\r\n", {"[HUNGRTHR]", "HngrThr=40"}},
      {"comma splits a line", "[HUNGRTHR],HngrThr=40", {"[HUNGRTHR]", "HngrThr=40"}},
      {"leading blanks skipped, trailing cut", "  \tab c \t\nd", {"ab c", "d"}},
      {"CR LF and LF CR are one line end", "a\r\nb\n\rc", {"a", "b", "c"}},
      {"CR CR and LF LF are two", "a\r\rb\n\nc", {"a", "", "b", "", "c"}},
      {"blank line gives one empty item", "a\n   \nb", {"a", "", "b"}},
      {"quotes keep commas and line ends", "\"40,5\r\nx\"junk,y", {"40,5\r\nx", "y"}},
      {"unclosed quote ends at the end", "\"abc", {"abc"}},
      {"byte 26 ends the file", "a,b\x1a,c", {"a", "b"}},
      {"empty place before a comma", ",a", {"", "a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadAllItems(c.bytes), c.items);
  }
  EXPECT_TRUE(host.faults.empty());
}

TEST_F(FilesTest, ItemReaderEndOfFileFaultComesOnce) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> items;
    size_t faults;
  };
  // The end is noticed before a read only when no bytes are left or byte 26 is next. Leftover
  // blanks therefore look like one more item: after "a" the loop reads again, skips the blanks,
  // meets the end, faults with 62 and adds an empty string. The loop then stops, so the fault does
  // not repeat.
  const std::vector<Case> cases = {
      {"blanks after the last line end", "a\r\n  \t ", {"a", ""}, 1},
      {"a file of blanks only", "   ", {""}, 1},
      {"blanks before byte 26", "a\n  \x1a  b", {"a", ""}, 1},
      {"empty file", "", {}, 0},
      {"byte 26 first", "\x1a[HUNGRTHR]", {}, 0},
      {"last item without line end", "a,b", {"a", "b"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.faults.clear();
    // One yes for each expected fault; the size check below then catches a missing or extra one.
    for (size_t i = 0; i < c.faults; ++i) host.AnswerNextFault(true);
    EXPECT_EQ(ReadAllItems(c.bytes), c.items);
    ASSERT_EQ(host.faults.size(), c.faults);
    for (const auto& f : host.faults) EXPECT_EQ(f.number, 62);
  }
}

TEST_F(FilesTest, NumberReader) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int16_t> numbers;
  };
  // Unlike the item reader, a blank also separates here, and a run of blanks joins the comma or
  // line end after it: "1  ,2" is two numbers. A comma and a line end do not join, so "1,\r\n2"
  // has an empty place between them, read as 0. An item without leading digits is 0 and is
  // consumed up to its separator. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const std::vector<Case> cases = {
      {"height then width", "50\r\n46\r\n", {50, 46}},
      {"blanks separate like line ends", "1 2  3\r\n4", {1, 2, 3, 4}},
      {"blanks before a comma or line end are one separator", "1  ,2  \r\n3", {1, 2, 3}},
      {"an empty line is a 0", "1\r\n\r\n2", {1, 0, 2}},
      {"LF CR is one line end", "1\n\r2", {1, 2}},
      {"a comma at a line end adds a 0", "1,\r\n2", {1, 0, 2}},
      {"an empty place before a comma", ",5", {0, 5}},
      {"a word is a 0", "abc,7", {0, 7}},
      {"the rest of an item is skipped", "12abc 3", {12, 3}},
      {"a tab starts an item without digits", "\t5\n6", {0, 6}},
      {"halves to even", "2.5,3.5,-2.5,0.5,1.5", {2, 4, -2, 0, 2}},
      {"exponents", "1e2,25D-1,1.5E+1,1e0000002", {100, 2, 15, 100}},
      {"the edges of 16 bits", "32767,-32768", {32767, -32768}},
      {"byte 26 ends the file", "1,2\x1a,3", {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("numbers.txt", c.bytes);
    ASSERT_TRUE(OpenInput("numbers.txt"));
    std::vector<int16_t> numbers;
    while (!AtEndOfFile()) numbers.push_back(ReadNumber());
    CloseFile();
    EXPECT_EQ(numbers, c.numbers);
  }
  EXPECT_TRUE(host.faults.empty());
}

TEST_F(FilesTest, NumberReaderFaults) {
  // Four of the numbers do not fit 16 bits. 32767.5 is one of them because rounding to even makes
  // it 32768, and 1e0000005 is 100000. The final blank leaves something to read but no item.
  WriteFile("numbers.txt", "32768,7,-32769,32767.5,1e0000005, ");
  ASSERT_TRUE(OpenInput("numbers.txt"));
  for (int i = 0; i < 5; ++i) host.AnswerNextFault(true);
  EXPECT_EQ(ReadNumber(), 0);
  // The number that overflowed was consumed, so the next read continues with 7.
  EXPECT_EQ(ReadNumber(), 7);
  EXPECT_EQ(ReadNumber(), 0);
  EXPECT_EQ(ReadNumber(), 0);
  EXPECT_EQ(ReadNumber(), 0);  // leading zeros of an exponent still count
  EXPECT_FALSE(AtEndOfFile());
  EXPECT_EQ(ReadNumber(), 0);  // only a blank was left
  EXPECT_TRUE(AtEndOfFile());
  ASSERT_EQ(host.faults.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(host.faults[i].number, 6);
  EXPECT_EQ(host.faults[4].number, 62);
  EXPECT_EQ(host.faults[4].message, "Input past end of file");
}

TEST_F(FilesTest, MissingInputIsFileNotFound) {
  host.AnswerNextFault(true);
  EXPECT_FALSE(OpenInput("QUORVALE.INI"));
  ASSERT_EQ(host.faults.size(), 1u);
  EXPECT_EQ(host.faults[0].number, 53);
  EXPECT_EQ(host.faults[0].message, "File not found");
  EXPECT_EQ(host.faults[0].detail, "File: QUORVALE.INI");
  // Nothing is open: the reads fault and give their neutral results.
  host.AnswerNextFault(true);
  // Each of the two reads below raises its own fault and needs its own yes. AtEndOfFile answers
  // true in this state, which lets reading loops stop.
  host.AnswerNextFault(true);
  EXPECT_TRUE(AtEndOfFile());
  EXPECT_EQ(ReadItem(), "");
  EXPECT_EQ(host.faults.back().number, 52);
}

TEST_F(FilesTest, OpenFailuresNameTheirFault) {
  WriteFile("plain", "x");
  struct Case {
    const char* name;
    int number;
  };
  // These names fail for both ways of opening. A plain missing file is not among them, since
  // OpenRecords creates it while OpenInput reports 53. In "plain/file" the folder part is an
  // ordinary file, and "." is a folder.
  const std::vector<Case> cases = {
      {"", 64}, {"no-such-folder/file", 76}, {"plain/file", 76}, {".", 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.faults.clear();
    host.AnswerNextFault(true);
    EXPECT_FALSE(OpenInput(c.name));
    host.AnswerNextFault(true);
    EXPECT_FALSE(OpenRecords(c.name));
    ASSERT_EQ(host.faults.size(), 2u);
    EXPECT_EQ(host.faults[0].number, c.number);
    EXPECT_EQ(host.faults[1].number, c.number);
  }
}

TEST_F(FilesTest, NoAnswerToAFileFaultEndsTheProgram) {
  host.AnswerNextFault(false);
  EXPECT_NE(ExpectProgramEnd([] { OpenInput("missing.dat"); }), 0);
}

namespace {

// Builds a Record inside a call's parentheses. A braced list written directly in an EXPECT_EQ
// would be split at its commas by the macro.
Record Bytes(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f) { return {a, b, c, d, e, f}; }

}  // namespace

TEST_F(FilesTest, RecordFileCreatedEmptyReadsZerosPastItsEnd) {
  ASSERT_TRUE(OpenRecords("mem.dat"));
  EXPECT_EQ(RecordFileLength(), 0);
  EXPECT_EQ(ReadRecord(1), Record{});
  // Reading far past the end gives zeros without growing the file; the empty contents after
  // closing confirm it.
  EXPECT_EQ(ReadRecord(1000), Record{});
  CloseFile();
  EXPECT_EQ(ReadFile("mem.dat"), "");
  EXPECT_TRUE(host.faults.empty());
}

TEST_F(FilesTest, RecordPartlyPastTheEndIsFilledWithZeros) {
  // Nine bytes are one and a half records: record 2 has three real bytes and three filled in, and
  // record 3 has none.
  WriteFile("mem.dat", std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9));
  ASSERT_TRUE(OpenRecords("mem.dat"));
  EXPECT_EQ(RecordFileLength(), 9);
  EXPECT_EQ(ReadRecord(1), Bytes(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(ReadRecord(2), Bytes(7, 8, 9, 0, 0, 0));
  EXPECT_EQ(ReadRecord(3), Record{});
  CloseFile();
}

TEST_F(FilesTest, RecordWritesLengthenButNeverShorten) {
  // Record n starts at byte 6 * (n - 1), so 15 bytes hold records 1 and 2 and the first half of
  // record 3.
  WriteFile("mem.dat", std::string(15, '\xAA'));
  ASSERT_TRUE(OpenRecords("mem.dat"));
  WriteRecord(1, Bytes(1, 0, 2, 0, 3, 0));
  EXPECT_EQ(RecordFileLength(), 15);  // bytes 12 to 14 stay
  // Record 4 covers bytes 18 to 23, which makes the length 24 and leaves a gap at bytes 15 to 17.
  WriteRecord(4, Bytes(4, 4, 4, 4, 4, 4));
  EXPECT_EQ(RecordFileLength(), 24);
  EXPECT_EQ(ReadRecord(3), Bytes(0xAA, 0xAA, 0xAA, 0, 0, 0));  // old bytes, then the gap as zeros
  CloseFile();
  const std::string bytes = ReadFile("mem.dat");
  ASSERT_EQ(bytes.size(), 24u);
  // The explicit length is needed because the text contains zero bytes, which would otherwise end
  // it after the first.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x01\x00\x02\x00\x03\x00", 6));
  EXPECT_EQ(bytes.substr(6, 9), std::string(9, '\xAA'));
  EXPECT_EQ(bytes.substr(15, 3), std::string(3, '\0'));
  EXPECT_EQ(bytes.substr(18, 6), std::string(6, '\x04'));
}

TEST_F(FilesTest, BadRecordNumbersAreRefused) {
  ASSERT_TRUE(OpenRecords("mem.dat"));
  host.AnswerNextFault(true);
  host.AnswerNextFault(true);
  EXPECT_EQ(ReadRecord(0), Record{});
  WriteRecord(-1, Bytes(1, 1, 1, 1, 1, 1));
  // Still empty: the refused write stored nothing, even after a yes to its fault.
  EXPECT_EQ(RecordFileLength(), 0);
  ASSERT_EQ(host.faults.size(), 2u);
  EXPECT_EQ(host.faults[0].number, 63);
}

TEST_F(FilesTest, RecordAccessNeedsARecordFile) {
  WriteFile("a.txt", "1");
  ASSERT_TRUE(OpenInput("a.txt"));
  host.AnswerNextFault(true);
  // A file is open, but for input, and that counts as the wrong kind: the same fault 52 as with no
  // file.
  EXPECT_EQ(RecordFileLength(), 0);
  EXPECT_EQ(host.faults.at(0).number, 52);
}
