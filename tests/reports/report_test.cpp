/*
 * Tests the text report built from a parsed profile collection. It covers the dated heading, the
 * exercise list, and a grid of right-aligned scores with each student's and the class average. It
 * also covers the single-student form, where a given heading replaces the grid, and writing the
 * report to Temp.txt. Last comes the CSV export, which quotes titles and turns formula-like cells
 * into text.
 */
#include "reports/report.h"

#include <gtest/gtest.h>

#include "../collector/fixtures.h"

namespace mx {
namespace {

using testing::ScoreByte;

// Columns follow [Sets]: Logic 1, Ethics 2, the quoted title 3. One string holds two score bytes
// and another three. A third starts with '!' for column 1 and then scores 0, and the last is
// empty.
ProfileDocument ClassCollection() {
  return ProfileDocument::Parse(
      "[Misc]\r\nNumber of sets=3\r\nNumber of people=4\r\n"
      "[Sets]\r\nLogic=1\r\nEthics=2\r\nKant, \"Duty\"=3\r\n"
      "[Nums]\r\n1=Logic\r\n2=Ethics\r\n3=Kant, \"Duty\"\r\n"
      "[Names]\r\n"
      "Brown Bob=" +
      ScoreByte(100) + ScoreByte(60) +
      "\r\n"
      "Lee Ann=" +
      ScoreByte(70) + ScoreByte(85) + ScoreByte(100) +
      "\r\n"
      "Cruz Cy=!" +
      ScoreByte(0) +
      "\r\n"
      "M\xFCller J\xF6rg=\r\n");
}

ReportInput Input() {
  ReportInput input;
  input.date = {2019, 3, 5, 14, 7, 0};
  input.exercises = {"Ethics", "Logic"};
  input.students = {"Brown Bob", "Cruz Cy", "Lee Ann"};
  return input;
}

// Columns follow the exercise order given, not the collection's. A '!' column prints as 0 and
// counts, so the class average is (80 + 0 + 77.5) / 3 = 52.50.
TEST(ReportTest, PrintsTheClassGrid) {
  EXPECT_EQ(BuildReport(Input(), ClassCollection()),
            "Moralix Scores  -  5 March 2019\r\n"
            "\r\n"
            "2 exercises\r\n"
            "\r\n"
            "Ethics\r\n"
            "Logic\r\n"
            "\r\n"
            "Brown Bob  60 100  >  80.00\r\n"
            "Cruz Cy     0   0  >   0.00\r\n"
            "Lee Ann    85  70  >  77.50\r\n"
            "\r\n"
            "Average of 3 students  >  52.50");
}

// Students with no score for the chosen exercise get a "No scores" line and are left out of the
// class count. When nobody has scores, the average line is dropped.
TEST(ReportTest, AStudentWithoutScoresGetsNoRow) {
  ReportInput input = Input();
  input.exercises = {"Kant, \"Duty\""};
  input.students = {"Lee Ann", "M\xFCller J\xF6rg", "Nobody Here"};
  input.date = {2026, 12, 25, 0, 0, 0};
  EXPECT_EQ(BuildReport(input, ClassCollection()),
            "Moralix Scores  -  25 December 2026\r\n\r\n1 exercise\r\n\r\nKant, \"Duty\"\r\n\r\n"
            "Lee Ann     100  > 100.00\r\n"
            "M\xFCller J\xF6rg No scores are listed.\r\n"
            "Nobody Here No scores are listed.\r\n"
            "\r\n"
            "Average of 1 students  >  100.00");
  input.students = {"Nobody Here"};
  EXPECT_EQ(BuildReport(input, ClassCollection()),
            "Moralix Scores  -  25 December 2026\r\n\r\n1 exercise\r\n\r\nKant, \"Duty\"\r\n\r\n"
            "Nobody Here No scores are listed.");
}

// A student_heading replaces the exercise count and the grid, and the exercises print exactly as
// given.
TEST(ReportTest, OneStudentHasNoGrid) {
  ReportInput input = Input();
  input.exercises = {"Ethics = 85", "Logic = 70"};
  input.student_heading = "2 exercises done at 77.50 average  -  Lee Ann";
  EXPECT_EQ(BuildReport(input, ClassCollection()),
            "Moralix Scores  -  5 March 2019\r\n\r\n"
            "2 exercises done at 77.50 average  -  Lee Ann\r\n\r\n"
            "Ethics = 85\r\nLogic = 70");
  // A 300-character heading is cut to 259 characters before its line break.
  input.student_heading = std::string(300, 'h');
  EXPECT_NE(BuildReport(input, ClassCollection()).find(std::string(259, 'h') + "\r\n"),
            std::string::npos);
  EXPECT_EQ(BuildReport(input, ClassCollection()).find(std::string(260, 'h')), std::string::npos);

  // With no exercises the report is empty, even though a heading is set.
  input.exercises.clear();
  EXPECT_EQ(BuildReport(input, ClassCollection()), "");
}

TEST(ReportTest, WritesTempTxt) {
  testing::TempFolder folder;
  ASSERT_TRUE(WriteReportFile(folder.path(), "a\r\nb"));
  EXPECT_EQ(testing::ReadText(folder / "Temp.txt"), "a\r\nb");
}

// The quoted title is wrapped in quotes with its inner quotes doubled. The student without scores
// gets empty cells, and the name's non-ASCII letters come out as two bytes each.
TEST(ReportTest, ExportsTheGridAsCsv) {
  EXPECT_EQ(BuildCsvReport({"Kant, \"Duty\"", "Logic"}, {"Lee Ann", "M\xFCller J\xF6rg", "Cruz Cy"},
                           ClassCollection()),
            "Student,\"Kant, \"\"Duty\"\"\",Logic,Average\r\n"
            "Lee Ann,100,70,85.00\r\n"
            "M\xC3\xBCller J\xC3\xB6rg,,,\r\n"
            "Cruz Cy,0,0,0.00\r\n");
  // Anyone can make a genuine record with any title: a cell that a spreadsheet would run as a
  // formula is made text.
  for (const char* formula : {"=1+1", "+1", "-1", "@SUM(A1)", "\t=1"}) {
    // A leading =, +, -, @ or tab gets an apostrophe in front. With no students, only the header
    // row is written.
    SCOPED_TRACE(formula);
    EXPECT_EQ(BuildCsvReport({formula}, {}, ClassCollection()),
              "Student,'" + std::string(formula) + ",Average\r\n");
  }
}

}  // namespace
}  // namespace mx
