#include "tutoring/answer_selection.h"

#include <gtest/gtest.h>

#include "tutoring/references.h"

namespace mx {
namespace {

TEST(AnswerSelection, HighlightMovesWrapAtTheFloor) {
  // Unanswered problem with four answers: floor 1.
  EXPECT_EQ(HighlightDown(kNoHighlight, 1, 4), 1);
  EXPECT_EQ(HighlightUp(kNoHighlight, 1, 4), 4);
  EXPECT_EQ(HighlightDown(4, 1, 4), 1);
  EXPECT_EQ(HighlightUp(1, 1, 4), 4);
  // Answered: action 0 is valid.
  EXPECT_EQ(HighlightUp(1, 0, 4), 0);
  EXPECT_EQ(HighlightUp(0, 0, 4), 4);
  EXPECT_EQ(HighlightDown(4, 0, 4), 0);
}

TEST(AnswerSelection, KeysStandForDigits) {
  EXPECT_EQ(DigitOfKey('l'), 1);
  EXPECT_EQ(DigitOfKey('I'), 1);
  EXPECT_EQ(DigitOfKey('O'), 0);
  EXPECT_EQ(DigitOfKey('7'), 7);
  EXPECT_FALSE(DigitOfKey('x').has_value());
}

TEST(AnswerSelection, HighlightedActionNeedsFiveCharactersOnALongLine) {
  std::string screen = "Q\r\n\r\n \t {1} \tone\r\nab\r\n";
  EXPECT_EQ(HighlightedAction(screen, 6, 5), 1);
  EXPECT_EQ(HighlightedAction(screen, 6, 4), kNoHighlight);
  EXPECT_EQ(HighlightedAction(screen, 18, 5), kNoHighlight);  // line "ab" is too short
}

TEST(AnswerSelection, Links) {
  // "HTTP:", "FILE:", "MAILTO:", "HTTPS:" are searched in this order.
  EXPECT_EQ(FindLink("see https://example.org and file:x"), 28u);
  EXPECT_EQ(FindLink("see https://example.org"), 4u);
  EXPECT_EQ(FindLink("mailto:a@b http://x"), 11u);  // "HTTP:" is searched first
  struct Case {
    const char* link;
    const char* trimmed;
  } cases[] = {
      {"https://example.org/a).", "https://example.org/a"},
      {"http://x.org/page.\" more", "http://x.org/page"},
      {"file:pic.jpg\tthen", "file:pic.jpg"},
      {"http://x.org/a-b-", "http://x.org/a-b"},
      {"http://x.org/\x94", "http://x.org/"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimLinkEnd(c.link), c.trimmed) << c.link;
}

TEST(AnswerSelection, HoverLeftOfALinkOnAnActionLineIsTheAnswer) {
  auto measure = [](std::string_view text) { return static_cast<int>(text.size()) * 10; };
  std::string line = " \t {2} \tRead http://example.org now";
  EXPECT_EQ(HoverOnLine(line, 50, measure, 20).hover, "2");
  EXPECT_EQ(HoverOnLine(line, 200, measure, 20).hover, "http://example.org");
  EXPECT_EQ(HoverOnLine("plain text", 5, measure, 20).hover, " ");
  EXPECT_EQ(HoverOnLine("see http://a.org", 0, measure, 20).hover, "http://a.org");
}

TEST(References, DecisionsNeverRunPrograms) {
  EXPECT_EQ(PictureFolderOf("file:C:\\pics\\cat.jpg here, then file::dog.jpg"), "C:\\pics\\");
  EXPECT_EQ(PictureFolderOf("FILE::/srv/pics/a.jpg"), "");  // the declaration is lower case
  struct Case {
    const char* text;
    ReferenceAction::Kind kind;
    const char* target;
  } cases[] = {
      {"FILE::cat|one.JPG", ReferenceAction::Kind::kPicture, "/pics/cat one.JPG"},
      {"https://example.org", ReferenceAction::Kind::kBrowser, "https://example.org"},
      {"MAILTO:a@b.org", ReferenceAction::Kind::kBrowser, "MAILTO:a@b.org"},
      {"FILE:notes.pdf", ReferenceAction::Kind::kDocument, "notes.pdf"},
      {"FILE:/usr/bin/xterm", ReferenceAction::Kind::kNone, ""},
      {"FILE:run.sh", ReferenceAction::Kind::kNone, ""},
      {"javascript:alert(1)", ReferenceAction::Kind::kNone, ""},
  };
  for (const Case& c : cases) {
    ReferenceAction action = DecideReference(c.text, "/pics/");
    EXPECT_EQ(action.kind, c.kind) << c.text;
    EXPECT_EQ(action.target, c.target) << c.text;
  }
}

}  // namespace
}  // namespace mx
