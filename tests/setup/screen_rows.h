// Expected rows of the text grid, for comparing with TextAt glyph by glyph.
#pragma once

#include <string>
#include <utility>
#include <vector>

// An 80-column row of fill characters with texts laid over it at their columns.
inline std::string RowWith(const std::vector<std::pair<int, std::string>>& texts, char fill = ' ') {
  std::string row(80, fill);
  for (const auto& [column, text] : texts) row.replace(column - 1, text.size(), text);
  return row;
}
