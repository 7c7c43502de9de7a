#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts of the score processor's views: averages, summary sentences, names and list titles.
namespace mx {

inline constexpr char kStudentsTitle[] = "Students";
inline constexpr char kExercisesTitle[] = "Exercises";

// sum / count with two decimals, cut rather than rounded (200 / 3 gives "66.66"); "0" when
// count is 0.
std::string FormatAverage(long long sum, long long count);

// The summary of one student's scores: done is the number of exercises with a score above 0,
// selected the number of selected exercises (0 when no selection is active). With a selection
// the average is over the selected exercises, so those not done count as 0.
std::string SummaryText(int sum, int done, int selected);

// The display form of a student name: all letters small, then a capital at the start, after a
// space, after "Mc" and after "O'" ("mcdonald ann" gives "McDonald Ann").
std::string CapitalizeName(std::string_view name);

// The list titles with their counts: "3 names", "1 name", "2 exercises".
std::string StudentListTitle(int count);
std::string ExerciseListTitle(int count);

// The order of a sorted list box: letter case ignored, ties in byte order.
void SortListEntries(std::vector<std::string>& entries);

}  // namespace mx
