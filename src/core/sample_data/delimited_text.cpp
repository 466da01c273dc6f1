/*
 * Writes sample rows as text a spreadsheet can read: one line of headings, then one line a row,
 * with a separator between fields. DelimitedText hands AppendLine a lambda that gives each
 * column's text, so headings and numbers go through the same quoting in Field. The CSV separator
 * depends on how `numbers` writes decimals. The experiment overload builds its four extra fields
 * once and appends that same tail to every line.
 */
#include "sample_data/delimited_text.h"

#include <string_view>

namespace trajectoire {
namespace {

// A field is kept as it is unless it holds the separator, a quote, a carriage return or a line
// feed. Otherwise it is wrapped in quotes and each quote inside is doubled, so `a"b` becomes
// `"a""b"`.
std::string Field(const std::string& text, std::string_view separator) {
  if (text.find(separator) == std::string::npos && text.find_first_of("\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// The fields after the columns, each with the separator before it.
template <typename Text>
void AppendLine(std::string& out, const Text& text, std::string_view separator, const std::string& after = {}) {
  // `text` is called once for each of the eight columns in order. The separator goes between
  // fields, not before the first. `after` is appended raw, not passed through Field, so whatever
  // it holds must already be quoted.
  for (int column = 0; column < kColumnCount; ++column) {
    if (column > 0) out += separator;
    out += Field(text(column), separator);
  }
  out += after;
  out += '\n';
}

std::string DelimitedText(std::span<const SampleRow> rows, const ColumnHeadings& headings, const NumberText& numbers,
                          std::string_view separator, const std::string& headingsAfter = {},
                          const std::string& fieldsAfter = {}) {
  std::string out;
  AppendLine(
      out, [&](int column) { return headings[column]; }, separator, headingsAfter);
  for (const SampleRow& row : rows) {
    AppendLine(
        out, [&](int column) { return numbers.FromSingle(row.values[column]); }, separator, fieldsAfter);
  }
  return out;
}

// With a decimal comma, a number such as 1,5 would otherwise have to be quoted on every line.
std::string_view CsvSeparator(const NumberText& numbers) { return numbers.DecimalSeparator() == "," ? ";" : ","; }

}  // namespace

std::string CsvText(std::span<const SampleRow> rows, const ColumnHeadings& headings, const NumberText& numbers) {
  return DelimitedText(rows, headings, numbers, CsvSeparator(numbers));
}

std::string CsvText(std::span<const SampleRow> rows, const ColumnHeadings& headings, const NumberText& numbers,
                    const ExperimentValues& experiment, const ExperimentHeadings& experimentHeadings) {
  if (experiment.AreTheLessons()) return CsvText(rows, headings, numbers);
  const std::string_view separator = CsvSeparator(numbers);
  std::string headingsAfter;
  std::string fieldsAfter;
  const ExperimentValue values[] = {ExperimentValue::CartSpeed, ExperimentValue::ThrowSpeed, ExperimentValue::Gravity,
                                    ExperimentValue::CartAcceleration};
  // The order here must match `experimentHeadings`. The headings go through Field, but the numbers
  // do not, because they come from `numbers`, whose decimal separator never equals this separator.
  for (int i = 0; i < 4; ++i) {
    headingsAfter.append(separator).append(Field(experimentHeadings[i], separator));
    // Each value is narrowed to float so it is written the same way as the rows' own numbers.
    fieldsAfter.append(separator).append(numbers.FromSingle(static_cast<float>(ValueOf(experiment, values[i]))));
  }
  return DelimitedText(rows, headings, numbers, separator, headingsAfter, fieldsAfter);
}

std::string TabSeparatedText(std::span<const SampleRow> rows, const ColumnHeadings& headings,
                             const NumberText& numbers) {
  // Tabs do not depend on the decimal separator. A field holding a tab is quoted like any other.
  return DelimitedText(rows, headings, numbers, "\t");
}

}  // namespace trajectoire
