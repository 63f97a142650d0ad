#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fault.h"
#include "platform/files.h"
#include "support/scripted_host.h"

using FilesTest = HostTest;

namespace {

struct ItemCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> items;
};

}  // namespace

TEST_F(FilesTest, ItemReaderRules) {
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
    WriteFile("items.txt", c.bytes);
    ASSERT_TRUE(OpenInput("items.txt"));
    std::vector<std::string> items;
    while (!AtEndOfFile()) items.push_back(ReadItem());
    CloseFile();
    EXPECT_EQ(items, c.items);
  }
  EXPECT_TRUE(host.faults.empty());
}
