// The program's texts worded without a toolkit: markers filled in as the
// toolkit fills them, every text asked for by the context and source the
// translation files list, and the numbers written by the caller's NumberText.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "wording/column_headings.h"
#include "wording/picture_wording.h"
#include "wording/translator.h"

namespace trajectoire::testing {
namespace {

// These tests check the program's wording without a toolkit: Arg fills numbered markers, WithCount
// fills %n, SourceTexts answers with the English source, and WordDescription and
// ColumnHeadingsSeenFrom build sentences and headings through whatever Translator they are given.
// A table translator stands in for the translation files, so each French sentence is found only
// under the exact context and source the wording asks for. The numbers in the sentences come from
// the NumberText passed in, so the same description reads 16,7 or 16.7.
TEST(WordingTest, ArgFillsEachNumberedMarkerOnceAndLeavesTheRest) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* expected;
  };
  // A marker with no value, such as %3 given one value, stays as written, and so does a percent
  // sign not followed by a digit.
  const Case cases[] = {
      {"%1 (%2)", {"ball x", "units"}, "ball x (units)"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1 s, %4: x %2, height %3", {"8", "370", "330", "vu du chariot"}, "8 s, vu du chariot: x 370, height 330"},
      {"%1 and %1", {"twice"}, "twice and twice"},
      // A value is not read again for markers, as the toolkit's arg with several values does not.
      {"%1 then %2", {"%2", "b"}, "%2 then b"},
      {"%1 of %3", {"a"}, "a of %3"},
      {"100% sure, %1", {"yes"}, "100% sure, yes"},
      {"ends with %", {"x"}, "ends with %"},
  };
  for (const Case& c : cases) EXPECT_EQ(Arg(c.pattern, c.values), c.expected) << "pattern " << c.pattern;
}

TEST(WordingTest, CountsAreWrittenWhereThePluralFormSaysN) {
  EXPECT_EQ(WithCount("%n positions are marked", 17), "17 positions are marked");
  // Every %n takes the count, while numbered markers like %1 are left for Arg.
  EXPECT_EQ(WithCount("%n, %1 and %n", 0), "0, %1 and 0");
  // The English source has no singular form, so a count of 1 still gives "1 positions".
  EXPECT_EQ(SourceTexts().Translate("PictureDescription", "%n positions", nullptr, 1), "1 positions");
  // Asked without a count, the text comes back with %n as written.
  EXPECT_EQ(SourceTexts().Translate("PictureDescription", "%n stays as it is"), "%n stays as it is");
}

// Answers from a table by (context, source), and records the plural count asked with: a text the
// wording asks for under another context or source than the files list finds nothing.
class TableWords final : public Translator {
 public:
  explicit TableWords(std::map<std::pair<std::string, std::string>, std::string> table) : table_(std::move(table)) {}
  std::string Translate(const char* context, const char* source, const char*, int count) const override {
    const auto found = table_.find({context, source});
    // A miss returns a visible marker naming the context and source, so a failing expectation
    // shows which text the wording asked for; lastCount is not touched on a miss.
    if (found == table_.end()) return std::string("<missing ") + context + ": " + source + ">";
    lastCount = count;
    // A negative count means no plural form was asked for, so %n is left as is.
    return count >= 0 ? WithCount(found->second, count) : found->second;
  }
  // Mutable because Translate is const; it starts at -2 so a table that was never hit with a count
  // can be told apart.
  mutable int lastCount = -2;

 private:
  std::map<std::pair<std::string, std::string>, std::string> table_;
};

TEST(WordingTest, ThePictureIsDescribedInTheTranslatorsLanguageWithItsNumbers) {
  const TableWords french({
      {{"PictureDescription", "seen from the cart"}, "vu du chariot"},
      {{"PictureDescription",
        "%1 s, %4: the ball is at x %2, height %3, rising, right above the cart; the ball thrown from the start is at "
        "the same height."},
       "%1 s, %4 : la balle est à x %2, hauteur %3, en montée."},
      {{"PictureDescription", "The ball's velocity, in units per second: horizontal %1, vertical %2."},
       "Vitesse : horizontale %1, verticale %2."},
      {{"PictureDescription",
        "%1 s: the ball has landed back on the cart at x %2; %n positions are marked, one a second."},
       "%1 s : retombée à x %2 ; %n positions."},
      {{"PictureDescription", "Paused at %1"}, "En pause à %1"},
      {{"PictureDescription",
        "%1 s: the ball is at x %2, height %3, falling, right above the cart; the ball thrown from the start is at "
        "the same height."},
       "%1 s : x %2, hauteur %3, en descente."},
  });
  // With a comma as the decimal sign, 16.7 is written 16,7 and 0 is written 0,0.
  const NumberText comma(",");
  const ToolFacts cartWithArrows{FrameShown::Cart, VelocityFact{0, 3.2f}};
  // Positions are rounded to whole units (716.6667 gives 717 and 387.5 gives 388), while
  // velocities keep one decimal.
  EXPECT_EQ(WordDescription(SampleDescription{8, 716.6667f, 387.5f, true, cartWithArrows}, comma, french),
            "8 s, vu du chariot : la balle est à x 717, hauteur 388, en montée. Vitesse : horizontale 0,0, verticale "
            "3,2.");
  EXPECT_EQ(WordDescription(LandingDescription{16.7f, 718, 17}, comma, french),
            "16,7 s : retombée à x 718 ; 17 positions.");
  // The landing's sentence was the last one found, and it was asked for with its 17 marks.
  EXPECT_EQ(french.lastCount, 17) << "the landing asks for the plural form of its marks";
  // The pause time is written as 8,36, with two decimals, where the landing's time has one.
  EXPECT_EQ(WordDescription(PauseDescription{8.36f, 2, 384.4f, 333.3f, false}, comma, french),
            "En pause à 8,36 s : x 384, hauteur 333, en descente.");
}

TEST(WordingTest, WithoutATranslationTheSentencesAreTheEnglishSources) {
  const SourceTexts english;
  // A default NumberText writes a point as the decimal sign.
  const NumberText point;
  // With no tool facts, the sentence names no frame and adds no velocity sentence.
  EXPECT_EQ(WordDescription(StartDescription{}, point, english),
            "The cart at rest at its start, with the ball inside it; no position marked yet.");
  EXPECT_EQ(WordDescription(StartDescription{{FrameShown::Ground, VelocityFact{40, 80}}}, point, english),
            "The cart at rest at its start, seen from the ground, with the ball inside it; no position marked yet. "
            "The ball's velocity, in units per second: horizontal 40.0, vertical 80.0.");
  // A frame with no velocity adds ", seen from the cart" but no velocity sentence.
  EXPECT_EQ(WordDescription(LandingDescription{16.7f, 718, 17, {FrameShown::Cart, std::nullopt}}, point, english),
            "16.7 s, seen from the cart: the ball has landed back on the cart at x 718; 17 positions are marked, one "
            "a second.");
}

TEST(WordingTest, ColumnHeadingsNameTheQuantityItsUnitAndTheCartsFrame) {
  const SourceTexts english;
  const ColumnHeadings ground = ColumnHeadingsSeenFrom(ViewFrame::Ground, english);
  const ColumnHeadings cart = ColumnHeadingsSeenFrom(ViewFrame::Cart, english);
  EXPECT_EQ(ground[0], "t (s)");
  EXPECT_EQ(ground[1], "ball x (units)");
  EXPECT_EQ(ground[7], "ball vy (units/s)");
  EXPECT_EQ(cart[0], "t (s)") << "time is the same in either frame";
  // Headings in the cart's frame add "seen from the cart" before the unit.
  EXPECT_EQ(cart[4], "reference ball x seen from the cart (units)");
  EXPECT_EQ(cart[6], "ball vx seen from the cart (units/s)");
}

}  // namespace
}  // namespace trajectoire::testing
