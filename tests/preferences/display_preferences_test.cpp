#include <gtest/gtest.h>

#include "preferences/colours.h"
#include "preferences/font_choice.h"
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
  EXPECT_EQ(ColourDialogTitle(10, 2), "Color (previously Moderate Random)");
  EXPECT_EQ(CorrectScheme(kNightScheme), kNightScheme);
  EXPECT_EQ(CorrectScheme(12), 1);
  EXPECT_EQ(CorrectScheme(0), 1);
  EXPECT_EQ(CorrectSaturation(4), 1);
  EXPECT_EQ(SchemeColours(42, 9, random), SchemeColours(1, 1, random));
}

TEST(Colours, NightIsLightOnDarkAndDeepensWithTheSaturation) {
  Random random = Random::Fixed(1);
  ColourPair pastel = SchemeColours(kNightScheme, 1, random);
  ColourPair deep = SchemeColours(kNightScheme, 3, random);
  for (const ColourPair& night : {pastel, deep}) {
    EXPECT_TRUE(IsDark(night.screen));
    EXPECT_TRUE(IsDark(night.dialog));
    EXPECT_FALSE(IsDark(night.screen_text));
    EXPECT_FALSE(IsDark(night.dialog_text));
  }
  EXPECT_LT(deep.screen.red + deep.screen.green, pastel.screen.red + pastel.screen.green);
  EXPECT_EQ(ColourMenuText(kNightScheme, 3), "&Color: Deep Night...");
  // The light schemes keep black text on the screen and navy text in the dialogs.
  ColourPair light = SchemeColours(4, 2, random);
  EXPECT_EQ(light.screen_text, kScreenTextColour);
  EXPECT_EQ(light.dialog_text, kDialogTextColour);
}

TEST(Colours, RandomSchemeByteArithmetic) {
  struct Case {
    const char* name;
    int saturation;
    RandomDraws draws;
    ColourPair expected;
  };
  const Case cases[] = {
      // Pastel, t = 45: the coin gives 22 to f (f = 52 >= e = 10), g = 0.
      {"f first, g 0", 1, {10, 30, 1, 0}, {{245, 203, 255}, {245, 255, 203}}},
      // The coin gives 22 to e (e = 62 > f = 3), g = 1.
      {"e first, g 1", 1, {40, 3, 0, 1}, {{193, 255, 252}, {255, 193, 252}}},
      // Moderate, t = 90: f = 60 + 45 = 105 >= e = 20, g = 2.
      {"f first, g 2", 2, {20, 60, 1, 2}, {{255, 235, 150}, {150, 235, 255}}},
      // Deep, t = 180: e = 170 + 90 = 260 keeps its low byte 4, so h = 251; f = 5 < e.
      {"Deep wraps e", 3, {170, 5, 0, 2}, {{255, 251, 250}, {251, 255, 250}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RandomSchemeColours(c.saturation, c.draws), c.expected);
  }
  // The scheme draws e, f, the coin and g in that order from a freshly reseeded generator.
  Random scheme_random = Random::Fixed(42);
  Random draws_random = Random::Fixed(42);
  for (int saturation = 1; saturation <= 3; ++saturation) {
    ColourPair drawn = SchemeColours(kRandomScheme, saturation, scheme_random);
    draws_random.Reseed();
    RandomDraws draws;
    draws.e = draws_random.RandInt(saturation == 1 ? 45 : saturation == 2 ? 90 : 180);
    draws.f = draws_random.RandInt(64);
    draws.coin = draws_random.RandInt(2);
    draws.g = draws_random.RandInt(3);
    EXPECT_EQ(drawn, RandomSchemeColours(saturation, draws));
  }
}

TEST(Colours, AnswerMarksStandOutOnLightAndDarkScreens) {
  Random random = Random::Fixed(1);
  for (int scheme : {1, 7, 9, kNightScheme}) {
    SCOPED_TRACE(scheme);
    ColourPair colours = SchemeColours(scheme, 3, random);
    AnswerMarkColours marks = MarkColours(colours);
    // The marks read against the screen: dark ones on light screens, light ones on dark.
    EXPECT_NE(IsDark(marks.right_mark), IsDark(colours.screen));
    EXPECT_NE(IsDark(marks.wrong_mark), IsDark(colours.screen));
    // The tinted lines keep the screen's lightness, so the line's text still reads.
    EXPECT_EQ(IsDark(marks.right_line), IsDark(colours.screen));
    EXPECT_EQ(IsDark(marks.wrong_line), IsDark(colours.screen));
    EXPECT_NE(marks.right_line, marks.wrong_line);
  }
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
  // A paragraph's first quote follows the LF of CR LF (and a line may end in LF alone); the
  // en dash still needs a blank or a CR before it.
  EXPECT_EQ(ConvertQuotes("zoos.\r\n\"Since zoos", true), "zoos.\r\n\x93Since zoos");
  EXPECT_EQ(ConvertQuotes("a\n'b' c", true),
            "a\n\x91"
            "b\x92 c");
  EXPECT_EQ(ConvertQuotes("a\n- b", true), "a\n- b");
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
  // Ticking and clearing a box; a short setting is filled up with hidden positions first.
  EXPECT_EQ(SetToolbarPosition(kDefaultToolbar, 1, true).substr(0, 6), "110001");
  EXPECT_EQ(SetToolbarPosition(kDefaultToolbar, 0, false).size(), kDefaultToolbar.size());
  EXPECT_EQ(SetToolbarPosition("01", 15, true), "0100000000000001");
  EXPECT_EQ(ToolbarPictureSuffix(24), "25");
  EXPECT_EQ(ToolbarPictureSuffix(19), "16");
  EXPECT_EQ(ToolbarPictureSuffix(22), "20");
}

TEST(FontChoice, FaceListAndQuickButtons) {
  std::vector<std::string> faces =
      FontFaceList({"Arial", "DX0000", "DejaVu Sans", "Georgia", "Times New Roman"});
  EXPECT_EQ(faces, (std::vector<std::string>{"Arial", "Bitstream Vera Serif", "DejaVu Sans",
                                             "Georgia", "Times New Roman"}));
  EXPECT_EQ(FontFaceList({"Bitstream Vera Serif", "dx0000"}),
            std::vector<std::string>{"Bitstream Vera Serif"});
  EXPECT_EQ(FindFaceByPrefix(faces, "times new roman"), 4u);
  EXPECT_EQ(FindFaceByPrefix(faces, "Segoe UI"), std::nullopt);
  EXPECT_EQ(QuickFonts(false)[4].prefix, "Segoe UI");
  EXPECT_EQ(QuickFonts(true)[4].caption, "Tahoma");
  EXPECT_EQ(FontNotInstalledMessage("Georgia"),
            "Sorry, font \x93Georgia\x94 seems not to be installed on your computer.");
  EXPECT_EQ(FontDialogTitle("Arial"), "Font (previously Arial)");
}

TEST(FontChoice, SizeBox) {
  EXPECT_EQ(HeightFromPoints("12", 96), -16);
  EXPECT_EQ(HeightFromPoints(" 11 ", 96), -15);  // 14.67 rounds to 15
  EXPECT_EQ(HeightFromPoints("Automatic (24)", 96), std::nullopt);
  EXPECT_EQ(HeightFromPoints("12pt", 96), std::nullopt);
  EXPECT_EQ(HeightFromPoints("", 96), std::nullopt);
  EXPECT_EQ(HeightFromPoints("0", 96), std::nullopt);
  EXPECT_EQ(PointsOfHeight(-16, 96), "12");
  EXPECT_EQ(PointsOfHeight(-15, 96), "11");
}

}  // namespace
}  // namespace mx
