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

}  // namespace
}  // namespace trajectoire::testing
