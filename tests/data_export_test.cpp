#include "data_export/data_export.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "data_export/column_headings.h"
#include "language/translations.h"
#include "support/delimited_reader.h"

namespace trajectoire::testing {
namespace {

TEST(ColumnHeadingsTest, NameTheUnitsAndSeenFromTheCartSaySo) {
  const ColumnHeadings ground = ColumnHeadingsSeenFrom(ViewFrame::Ground);
  const ColumnHeadings cart = ColumnHeadingsSeenFrom(ViewFrame::Cart);
  EXPECT_EQ(ground, (ColumnHeadings{"t (s)", "ball x (units)", "ball height (units)", "cart x (units)",
                                    "reference ball x (units)", "reference ball height (units)", "ball vx (units/s)",
                                    "ball vy (units/s)"}));
  EXPECT_EQ(cart[0], "t (s)");
  EXPECT_EQ(cart[1], "ball x seen from the cart (units)");
  EXPECT_EQ(cart[7], "ball vy seen from the cart (units/s)");
  for (int column = 1; column < kColumnCount; ++column) {
    EXPECT_NE(cart[column].find("seen from the cart"), std::string::npos) << cart[column];
  }
}

TEST(DataExportTest, IsTheCsvOfAWholeRunAtASpeedTheScrollBarHas) {
  const std::string csv = ExportData(100, ViewFrame::Ground, NumberText("."));
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "t (s),ball x (units),ball height (units),cart x (units),reference ball x (units),"
            "reference ball height (units),ball vx (units/s),ball vy (units/s)");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 18);
  EXPECT_THROW(ExportData(9, ViewFrame::Ground, NumberText(".")), std::invalid_argument);
  EXPECT_THROW(ExportData(1001, ViewFrame::Cart, NumberText(".")), std::invalid_argument);
}

// The web page's tests hold its CSV downloads to these files: they must stay the desktop's very bytes.
TEST(DataExportTest, AtTenInEnglishIsWhatThePageIsHeldTo) {
  const struct {
    ViewFrame view;
    const char* file;
  } cases[] = {{ViewFrame::Ground, "export_data_at_10.csv"}, {ViewFrame::Cart, "export_data_at_10_cart.csv"}};
  for (const auto& [view, name] : cases) {
    std::ifstream file(std::string(TRAJECTOIRE_TEST_DATA "/") + name, std::ios::binary);
    ASSERT_TRUE(file) << name;
    const std::string kept{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(ExportData(10, view, NumberText(".")), kept) << name;
  }
}

// `trajectoire --export-data FILE --speed 10 --cart-acceleration -5`: the page's CSV of a braking cart is held to it.
TEST(DataExportTest, ABrakingCartAtTenIsWhatThePageIsHeldTo) {
  std::ifstream file(TRAJECTOIRE_TEST_DATA "/export_data_braking_at_10.csv", std::ios::binary);
  ASSERT_TRUE(file);
  const std::string kept{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(ExportData(10, ViewFrame::Ground, NumberText("."), ExperimentValues{.cartAcceleration = -5}), kept);
}

// And in French, as the program writes it in a French locale: the page's French CSV is held to this file.
TEST(DataExportTest, AtTenInFrenchIsWhatThePageIsHeldTo) {
  Translations french{QLocale(QLocale::French, QLocale::France)};
  french.Install();
  std::ifstream file(TRAJECTOIRE_TEST_DATA "/export_data_at_10_fr.csv", std::ios::binary);
  ASSERT_TRUE(file);
  const std::string kept{std::istreambuf_iterator<char>(file), {}};
  // The translation leaves with `french`, at the end of the test.
  EXPECT_EQ(ExportData(10, ViewFrame::Ground, NumberText(",")), kept);
}

// Another experiment's values ride along in four columns of their own, the same on every line,
// so that the file stays one rectangle of fields; the numbers follow the braking cart.
TEST(DataExportTest, AnotherExperimentsValuesAreFourMoreColumns) {
  const ExperimentValues braking{80, 60, 9.6, -10};
  for (const char* decimal : {".", ","}) {
    SCOPED_TRACE(decimal);
    const char separator = std::string(decimal) == "," ? ';' : ',';
    const auto lines = ReadDelimited(ExportData(100, ViewFrame::Ground, NumberText(decimal), braking), separator);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lines[0].begin() + 8, lines[0].end()),
              (std::vector<std::string>{"cart speed at the throw (units/s)", "throw speed (units/s)",
                                        "gravity (units/s²)", "cart acceleration (units/s²)"}));
    const std::string gravity = std::string("9") + decimal + "6";
    for (std::size_t i = 1; i < lines.size(); ++i) {
      ASSERT_EQ(lines[i].size(), 12u) << "line " << i;
      EXPECT_EQ(std::vector<std::string>(lines[i].begin() + 8, lines[i].end()),
                (std::vector<std::string>{"80", "60", gravity, "-10"}));
    }
    // Second 8: the cart stopped at 370 after 8 s; the ball flies on at 80 units a second.
    const auto number = [](std::string text) {
      std::replace(text.begin(), text.end(), ',', '.');
      return std::stod(text);
    };
    EXPECT_NEAR(number(lines[9][0]), 8, 1e-3);
    EXPECT_EQ(lines[9][3], "370");
    EXPECT_NEAR(number(lines[9][1]), 690, 0.01);
    EXPECT_NEAR(number(lines[12][3]), 370, 0) << "and stays there";
  }
}

}  // namespace
}  // namespace trajectoire::testing
