#include "sample_data/delimited_text.h"

#include <string_view>

namespace trajectoire {
namespace {

std::string Field(const std::string& text, std::string_view separator) {
  if (text.find(separator) == std::string::npos && text.find_first_of("\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

template <typename Text>
void AppendLine(std::string& out, const Text& text, std::string_view separator) {
  for (int column = 0; column < kColumnCount; ++column) {
    if (column > 0) out += separator;
    out += Field(text(column), separator);
  }
  out += '\n';
}

std::string DelimitedText(std::span<const SampleRow> rows, const ColumnHeadings& headings, const NumberText& numbers,
                          std::string_view separator) {
  std::string out;
  AppendLine(
      out, [&](int column) { return headings[column]; }, separator);
  for (const SampleRow& row : rows) {
    AppendLine(
        out, [&](int column) { return numbers.FromSingle(row.values[column]); }, separator);
  }
  return out;
}

}  // namespace

std::string CsvText(std::span<const SampleRow> rows, const ColumnHeadings& headings, const NumberText& numbers) {
  return DelimitedText(rows, headings, numbers, numbers.DecimalSeparator() == "," ? ";" : ",");
}

std::string TabSeparatedText(std::span<const SampleRow> rows, const ColumnHeadings& headings,
                             const NumberText& numbers) {
  return DelimitedText(rows, headings, numbers, "\t");
}

}  // namespace trajectoire
