#include <gtest/gtest.h>

#include "preferences/colours.h"
#include "preferences/font_size.h"
#include "preferences/quotes.h"
#include "preferences/toolbar.h"

namespace mx {
namespace {

TEST(Colours, SchemesAndNames) {
  Random random = Random::Fixed(1);
  EXPECT_EQ(SchemeColours(1, 1, random), (ColourPair{{205, 255, 255}, {255, 205, 205}}));
  EXPECT_EQ(SchemeColours(1, 2, random), (ColourPair{{185, 255, 255}, {255, 185, 185}}));
  EXPECT_EQ(SchemeColours(7, 3, random), (ColourPair{{145, 145, 145}, {255, 255, 255}}));
  EXPECT_EQ(SchemeColours(9, 3, random), (ColourPair{{255, 255, 255}, {255, 255, 255}}));
  EXPECT_EQ(ColourName(9, 3), "Deep White/White");
  EXPECT_EQ(ColourMenuText(1, 1), "&Color: Pastel Aqua/Rose...");
  EXPECT_EQ(CorrectScheme(11), 1);
  EXPECT_EQ(CorrectScheme(0), 1);
  EXPECT_EQ(CorrectSaturation(4), 1);
  EXPECT_EQ(SchemeColours(42, 9, random), SchemeColours(1, 1, random));
}

TEST(Colours, RandomSchemeKeepsOneFullComponentAndDrawsAnew) {
  Random random = Random::Fixed(7);
  ColourPair first = SchemeColours(kRandomScheme, 1, random);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    ColourPair pair = SchemeColours(kRandomScheme, 1, random);
    for (const Rgb& c : {pair.screen, pair.dialog}) {
      EXPECT_TRUE(c.red == 255 || c.green == 255 || c.blue == 255);
      // Pastel: e < 45 + 22 and f < 64 + 22, so every component stays light.
      EXPECT_GE(std::min({c.red, c.green, c.blue}), 255 - 86);
    }
    differs = differs || !(pair == first);
  }
  EXPECT_TRUE(differs);
}

TEST(FontSize, AutomaticHeight) {
  // A text field 620 x 400 with a sample of 350 x 116: f = 600 * 400 * 30 / 40600 = 177.
  AutomaticHeight worked = ComputeAutomaticHeight(620, 400, 350, 116, 96);
  EXPECT_EQ(worked.height, -14);
  EXPECT_EQ(worked.points, "10");
  // Portrait uses the factor 44: f = 380 * 620 * 44 / 40600 = 255, so i = 16.
  EXPECT_EQ(ComputeAutomaticHeight(400, 620, 350, 116, 96).height, -16);
  // A very small field: the area is at least 10,000 and i at least 5.
  EXPECT_EQ(ComputeAutomaticHeight(10, 10, 350, 116, 96).height, -5);
}

TEST(FontSize, StoredHeightLimits) {
  EXPECT_EQ(LimitFontHeight(-42, -14), -14);  // three times: the automatic height
  EXPECT_EQ(LimitFontHeight(-28, -14), -28);  // twice: kept
  EXPECT_EQ(LimitFontHeight(-5, -14), -7);    // a third: half of it
  EXPECT_EQ(LimitFontHeight(-6, -15), -7);    // half rounds toward zero
  EXPECT_EQ(LimitFontHeight(20, -14), 20);    // a positive cell height within the limits
}

TEST(FontSize, TitleAndSplashHeights) {
  // 1200 wide, "Moralix" measuring 400 at height 120: 120 * 1200 * 10 / 4800 = 300.
  EXPECT_EQ(TitleMeasureHeight(1200), 120);
  EXPECT_EQ(TitleFontHeight(1200, 400), 300);
  EXPECT_EQ(SplashMeasureHeight(1200, 10), 240);
  EXPECT_EQ(SplashFontHeight(1200, 10, 1000), 240 * 1200 * 11 / 12000);
}

TEST(Quotes, Plain) {
  EXPECT_EQ(ConvertQuotes("\x91"
                          "a\x92 \x93"
                          "b\x94 \x96 \x97",
                          false),
            "'a' \"b\" - -");
  EXPECT_EQ(ConvertQuotes("\x93\x94", false), "\"\"");  // short texts too
}

TEST(Quotes, Fancy) {
  EXPECT_EQ(ConvertQuotes("He said \"yes\" and 'no' ok", true),
            "He said \x93yes\x94 and \x91no\x92 ok");
  EXPECT_EQ(ConvertQuotes("(\"a\")", true),
            "(\x93"
            "a\x94)");
  EXPECT_EQ(ConvertQuotes("say \"", true), "say \"");  // the last character stays
  EXPECT_EQ(ConvertQuotes("\"a", true), "\"a");        // two characters: unchanged
  EXPECT_EQ(ConvertQuotes("a - b", true), "a \x96 b");
  EXPECT_EQ(ConvertQuotes("x\r\n- item", true), "x\r\n- item");  // line start, then a letter
  EXPECT_EQ(ConvertQuotes("a -b", true), "a -b");
  EXPECT_EQ(ConvertQuotes("don't", true), "don\x92t");
  // Plain and back to fancy comes from the context rules alone.
  std::string plain = ConvertQuotes("it \x91is\x92 \x93so\x94 here", false);
  EXPECT_EQ(ConvertQuotes(plain, true), "it \x91is\x92 \x93so\x94 here");
  EXPECT_EQ(QuotesMenuText(true), "&Quotes: Fancy...");
  EXPECT_EQ(QuotesMenuText(false), "&Quotes: Plain...");
}

TEST(Toolbar, ShownButtons) {
  std::vector<ToolbarButton> shown = ShownToolbarButtons(kDefaultToolbar);
  std::vector<int> commands;
  for (const ToolbarButton& button : shown) commands.push_back(button.command);
  EXPECT_EQ(commands, (std::vector<int>{190, 305, 410, 211, 212, 705}));
  EXPECT_EQ(ShownToolbarButtons("0001").size(), 1u);  // short: missing positions are off
  EXPECT_EQ(ShownToolbarButtons("").size(), 0u);
  EXPECT_EQ(ToolbarPictureSuffix(24), "25");
  EXPECT_EQ(ToolbarPictureSuffix(19), "16");
  EXPECT_EQ(ToolbarPictureSuffix(22), "20");
}

}  // namespace
}  // namespace mx
