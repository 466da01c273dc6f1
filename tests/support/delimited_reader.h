#pragma once

#include <string>
#include <vector>

namespace trajectoire::testing {

using DelimitedLine = std::vector<std::string>;

// Reads delimited text back into its lines of fields, as a spreadsheet
// would: a quoted field may hold the separator, line ends and doubled quotes.
inline std::vector<DelimitedLine> ReadDelimited(const std::string& text, char separator) {
  std::vector<DelimitedLine> lines;
  DelimitedLine line;
  std::string field;
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (at + 1 < text.size() && text[at + 1] == '"') {
        field += '"';
        ++at;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      line.push_back(std::move(field));
      field.clear();
    } else if (c == '\n') {
      line.push_back(std::move(field));
      field.clear();
      lines.push_back(std::move(line));
      line.clear();
    } else if (c != '\r') {
      field += c;
    }
  }
  if (!field.empty() || !line.empty()) {
    line.push_back(std::move(field));
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace trajectoire::testing
