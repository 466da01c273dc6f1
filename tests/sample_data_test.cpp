#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "run/throw_demo.h"
#include "sample_data/delimited_text.h"
#include "sample_data/sample_rows.h"
#include "sample_data/samples_of_run.h"
#include "support/delimited_reader.h"
#include "support/recording_surface.h"
#include "support/three_samples.h"

namespace trajectoire::testing {
namespace {

const ColumnHeadings kHeadings{"t (s)",       "ball x (units)",   "ball height (units)", "cart x (units)",
                               "reference x", "reference height", "ball vx (units/s)",   "ball vy (units/s)"};

// The throw, worked out from its numbers.
double ThrowX(double t) { return 50 + 40 * t; }
double ThrowHeight(double t) { return 55 + 80 * t - 4.8 * t * t; }
double ThrowVy(double t) { return 80 - 9.6 * t; }

// The times of the steps that take the samples: a run adds a single-precision
// step to a single-precision time, so these drift from the whole seconds.
std::vector<double> SampleTimes(int stepsPerSecond) {
  const auto dt = static_cast<float>(1.0 / stepsPerSecond);
  std::vector<double> times;
  float t = 0;
  for (int step = 0; times.size() < 17; ++step) {
    if (step % stepsPerSecond == 0) times.push_back(t);
    t = static_cast<float>(static_cast<double>(t) + dt);
  }
  return times;
}

// How far a sample's time may lie from its whole second: measured at every
// speed from 10 to 1000, it grows with the number of steps, up to 3.8 µs a
// step per second (0.0035 s at 930 steps a second).
double TimeDriftBound(int stepsPerSecond) { return 4e-6 * stepsPerSecond; }

struct Locale {
  const char* name;
  const char* decimalSeparator;
  char fieldSeparator;
};
const Locale kC{"C", ".", ','};
const Locale kFrench{"French", ",", ';'};

// A CSV text read back as a spreadsheet would, its numbers as numbers.
struct ReadBack {
  DelimitedLine headings;
  std::vector<DelimitedLine> fields;
  std::vector<std::vector<double>> numbers;
};

ReadBack ReadCsv(const std::string& csv, const Locale& locale) {
  std::vector<DelimitedLine> lines = ReadDelimited(csv, locale.fieldSeparator);
  ReadBack read;
  if (lines.empty()) return read;
  read.headings = lines.front();
  read.fields.assign(lines.begin() + 1, lines.end());
  for (const DelimitedLine& line : read.fields) {
    EXPECT_EQ(line.size(), std::size_t{kColumnCount}) << "a line of " << line.size() << " fields";
    std::vector<double> numbers;
    for (std::string field : line) {
      const char otherSeparator = *locale.decimalSeparator == '.' ? ',' : '.';
      EXPECT_EQ(field.find(otherSeparator), std::string::npos) << field << " in the " << locale.name << " locale";
      if (const auto at = field.find(locale.decimalSeparator); at != std::string::npos) field[at] = '.';
      std::size_t used = 0;
      numbers.push_back(std::stod(field, &used));
      EXPECT_EQ(used, field.size()) << "not a number: " << field;
    }
    read.numbers.push_back(numbers);
  }
  return read;
}

double Cell(const ReadBack& read, int line, Column column) {
  return read.numbers.at(line).at(static_cast<int>(column));
}

class RunCsvTest : public ::testing::TestWithParam<std::tuple<int, Locale>> {
 protected:
  int Speed() const { return std::get<0>(GetParam()); }
  const Locale& TheLocale() const { return std::get<1>(GetParam()); }
  std::string Csv(ViewFrame view) const {
    return CsvText(SampleRows(samples, FrameOfReference(view)), kHeadings, samples.numbers);
  }

  SampleLists samples =
      SamplesOfRun(static_cast<std::int16_t>(Speed()), NumberText(std::get<1>(GetParam()).decimalSeparator));
  std::vector<double> times = SampleTimes(Speed());
};

// Each line is one instant, when its sample was taken: t, the positions and
// the velocities are the throw's at that t.
TEST_P(RunCsvTest, SeenFromTheGroundTheNumbersAreThoseOfTheThrow) {
  const ReadBack read = ReadCsv(Csv(ViewFrame::Ground), TheLocale());
  EXPECT_EQ(read.headings, DelimitedLine(kHeadings.begin(), kHeadings.end()));
  ASSERT_EQ(read.numbers.size(), 17u) << "one line a second, from 0 to 16 s";
  const double drift = TimeDriftBound(Speed());
  for (int second = 0; second <= 16; ++second) {
    const double t = times[second];
    // 7 significant digits: at most 0.000005 s off from 10 s on.
    EXPECT_NEAR(Cell(read, second, Column::Time), t, 6e-6) << "the sample's own time, at " << second << " s";
    EXPECT_NEAR(Cell(read, second, Column::BallX), ThrowX(t), 1e-4) << "at " << second << " s";
    EXPECT_NEAR(Cell(read, second, Column::BallHeight), ThrowHeight(t), 1e-4) << "at " << second << " s";
    EXPECT_NEAR(Cell(read, second, Column::BallX), ThrowX(second), 40 * drift + 1e-4) << "at " << second << " s";
    EXPECT_NEAR(Cell(read, second, Column::BallHeight), ThrowHeight(second), 80 * drift + 1e-4)
        << "at " << second << " s";
    EXPECT_EQ(Cell(read, second, Column::CartX), Cell(read, second, Column::BallX)) << "at " << second << " s";
    EXPECT_EQ(Cell(read, second, Column::ReferenceX), 50) << "at " << second << " s";
    EXPECT_EQ(Cell(read, second, Column::ReferenceHeight), Cell(read, second, Column::BallHeight));
    EXPECT_EQ(Cell(read, second, Column::BallVx), 40) << "at " << second << " s";
    EXPECT_NEAR(Cell(read, second, Column::BallVy), ThrowVy(t), 1e-4) << "at " << second << " s";
    // Numbers as the Sample lists hold them.
    EXPECT_EQ(read.fields[second][1], samples.lstX.List(second));
    EXPECT_EQ(read.fields[second][2], samples.lstY.List(second));
  }
}

// Seen from the cart, the cart stands where the ball comes back to the height
// it left from, 80 t - 4.8 t^2 = 0 at t = 80 / 4.8, at every speed; the ball
// goes straight up and down above it and the reference ball falls back 40
// units a second.
TEST_P(RunCsvTest, SeenFromTheCartTheBallStaysAboveTheCart) {
  const ReadBack read = ReadCsv(Csv(ViewFrame::Cart), TheLocale());
  ASSERT_EQ(read.numbers.size(), 17u);
  const double landingX = ThrowX(80 / 4.8);
  for (int second = 0; second <= 16; ++second) {
    const double t = times[second];
    EXPECT_NEAR(Cell(read, second, Column::Time), t, 6e-6) << "at " << second << " s";
    EXPECT_NEAR(Cell(read, second, Column::CartX), landingX, 1e-4) << "at " << second << " s";
    EXPECT_EQ(Cell(read, second, Column::BallX), Cell(read, second, Column::CartX)) << "at " << second << " s";
    // Worked out from two sampled numbers, each within 0.0001.
    EXPECT_NEAR(Cell(read, second, Column::ReferenceX), landingX - 40 * t, 3e-4) << "at " << second << " s";
    EXPECT_NEAR(Cell(read, second, Column::BallHeight), ThrowHeight(t), 1e-4) << "at " << second << " s";
    EXPECT_EQ(Cell(read, second, Column::ReferenceHeight), Cell(read, second, Column::BallHeight));
    EXPECT_EQ(Cell(read, second, Column::BallVx), 0) << "at " << second << " s";
    EXPECT_NEAR(Cell(read, second, Column::BallVy), ThrowVy(t), 1e-4) << "at " << second << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, RunCsvTest,
                         ::testing::Combine(::testing::Values(10, 100, 1000), ::testing::Values(kC, kFrench)),
                         [](const auto& info) {
                           return "At" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

// At every speed a row is one instant, within its time's drift of the whole
// second, and the cart is seen from the same x.
TEST(SampleRowsTest, AtEverySpeedTheSamplesLieWithinTheirTimesDrift) {
  for (std::int16_t speed = 10; speed <= 1000; ++speed) {
    const SampleLists samples = SamplesOfRun(speed, NumberText("."));
    const std::vector<SampleRow> rows = SampleRows(samples, FrameOfReference(ViewFrame::Ground));
    const std::vector<SampleRow> cart = SampleRows(samples, FrameOfReference(ViewFrame::Cart));
    ASSERT_EQ(rows.size(), 17u) << "at " << speed;
    const double drift = TimeDriftBound(speed);
    const std::vector<double> times = SampleTimes(speed);
    for (int second = 0; second <= 16; ++second) {
      const double t = times[second];
      ASSERT_NEAR(t, second, drift) << second << " s at " << speed;
      ASSERT_NEAR(rows[second][Column::Time], t, 6e-6) << second << " s at " << speed;
      ASSERT_NEAR(rows[second][Column::BallX], ThrowX(t), 1e-4) << second << " s at " << speed;
      ASSERT_NEAR(rows[second][Column::BallHeight], ThrowHeight(t), 1e-4) << second << " s at " << speed;
      ASSERT_NEAR(rows[second][Column::BallVy], ThrowVy(t), 1e-4) << second << " s at " << speed;
      ASSERT_NEAR(cart[second][Column::CartX], ThrowX(80 / 4.8), 1e-4) << second << " s at " << speed;
    }
  }
}

TEST(SampleRowsTest, ARunCutShortGivesItsSamplesAndNoneGivesNoRow) {
  const FrameOfReference ground(ViewFrame::Ground);
  EXPECT_TRUE(SampleRows(SampleLists{}, ground).empty());
  EXPECT_EQ(CsvText({}, kHeadings, NumberText(",")), std::string("t (s);ball x (units);ball height (units);cart x "
                                                                 "(units);reference x;reference height;ball vx "
                                                                 "(units/s);ball vy (units/s)\n"));

  const std::vector<SampleRow> rows = SampleRows(ThreeSamples(), ground);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2], (SampleRow{{2, 130, 195.4f, 130, 50, 195.4f, 40, 60.8f}}));
}

// The rows from a sample on are those of all the samples from there, in either frame.
TEST(SampleRowsTest, FromASampleOnAreTheLastOfAllTheRows) {
  const SampleLists samples = SamplesOfRun(100, NumberText("."));
  for (const ViewFrame view : {ViewFrame::Ground, ViewFrame::Cart}) {
    const FrameOfReference frame(view);
    const std::vector<SampleRow> all = SampleRows(samples, frame);
    for (const int first : {0, 1, 9, 16}) {
      const std::vector<SampleRow> from = SampleRows(samples, frame, first);
      EXPECT_EQ(from, std::vector<SampleRow>(all.begin() + first, all.end())) << "from " << first;
    }
    EXPECT_TRUE(SampleRows(samples, frame, 17).empty());
    EXPECT_TRUE(SampleRows(samples, frame, 40).empty());
  }
}

// The window's run and the command line's give the same lists, so the same bytes.
TEST(SamplesOfRunTest, AreThoseTheRunLoopLeaves) {
  struct Controls final : RunControls {
    std::int16_t SpeedValue() const override { return speed; }
    void SetRunEnabled(bool) override {}
    void ShowClock(const std::string&) override {}
    void DescribePicture(const PictureDescription&) override {}
    void ShowPicture() override {}
    bool DoEvents() override { return true; }
    std::int16_t speed = 0;
  } controls;
  // One set of lists for every run, as the window keeps: each "RUN" empties them, times included.
  SampleLists run{{}, {}, NumberText(",")};
  for (const std::int16_t speed : {10, 100, 1000}) {
    controls.speed = speed;
    RecordingSurface surface;
    ThrowDemo(controls, surface, run).Run();
    const SampleLists computed = SamplesOfRun(speed, NumberText(","));
    ASSERT_EQ(computed.lstX.ListCount(), run.lstX.ListCount()) << "at " << speed;
    EXPECT_EQ(computed.times, run.times) << "at " << speed;
    for (int second = 0; second < run.lstX.ListCount(); ++second) {
      EXPECT_EQ(computed.lstX.List(second), run.lstX.List(second)) << second << " s at " << speed;
      EXPECT_EQ(computed.lstY.List(second), run.lstY.List(second)) << second << " s at " << speed;
    }
  }
  EXPECT_THROW(SamplesOfRun(9, NumberText(".")), std::invalid_argument);
  EXPECT_THROW(SamplesOfRun(1001, NumberText(".")), std::invalid_argument);
}

// Translated headings may hold the separator or quotes; a spreadsheet still
// reads eight columns and the headings as written.
TEST(DelimitedTextTest, QuotesAHeadingThatHoldsTheSeparatorOrAQuote) {
  struct Case {
    Locale locale;
    std::string heading;
  };
  const Case cases[] = {
      {kC, "ball x (units, seen from the cart)"},
      {kFrench, "x de la balle (unités; vu du chariot)"},
      {kC, "the \"reference\" ball"},
      {kFrench, "deux\nlignes"},
  };
  for (const Case& c : cases) {
    ColumnHeadings headings = kHeadings;
    headings[3] = c.heading;
    const std::string csv = CsvText(SampleRows(ThreeSamples(), FrameOfReference(ViewFrame::Ground)), headings,
                                    NumberText(c.locale.decimalSeparator));
    const ReadBack read = ReadCsv(csv, c.locale);
    ASSERT_EQ(read.headings.size(), std::size_t{kColumnCount}) << csv;
    EXPECT_EQ(read.headings[3], c.heading) << csv;
    EXPECT_EQ(read.numbers.size(), 3u) << csv;
  }
}

// Pasted into a spreadsheet, the clipboard's text gives the CSV's columns.
TEST(DelimitedTextTest, TabSeparatedTextHoldsTheCsvFieldsOfTheRowsGiven) {
  const NumberText numbers(",");
  const std::vector<SampleRow> rows = SampleRows(SamplesOfRun(100, numbers), FrameOfReference(ViewFrame::Ground));
  const std::vector<DelimitedLine> csv = ReadDelimited(CsvText(rows, kHeadings, numbers), ';');
  const std::vector<DelimitedLine> all = ReadDelimited(TabSeparatedText(rows, kHeadings, numbers), '\t');
  EXPECT_EQ(all, csv);

  const std::vector<DelimitedLine> some =
      ReadDelimited(TabSeparatedText(std::span(rows).subspan(8, 2), kHeadings, numbers), '\t');
  ASSERT_EQ(some.size(), 3u);
  EXPECT_EQ(some[0], csv[0]) << "the headings first";
  EXPECT_EQ(some[1], csv[9]);
  EXPECT_EQ(some[2], csv[10]);
}

}  // namespace
}  // namespace trajectoire::testing
