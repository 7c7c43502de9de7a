#pragma once

#include <string>
#include <vector>

#include "collector/collection_file.h"

// Choosing the exercises that the views and reports show (the assigned ones).
namespace mx {

// The selection kept in the collection's "Misc"/"S", as the views reload it: no flag set clears
// the selection; otherwise the flags are taken, and the count becomes the number of flags when a
// selection was active before (a selection that was not active stays off until chosen again).
ExerciseSelection ReloadSelection(const ExerciseSelection& previous, std::string_view mask);

// Selects the exercises highlighted in the exercise list. Each entry is an exercise title, or
// "title = score" in a one-student view. The flags are looked up in the collection and written
// as its mask, then looked up in Temp.ini and written as its mask. With nothing highlighted the
// previous selection stays (its count refreshed from its flags).
//
// The result follows the file the main window shows (Temp.ini in the score-file view, the
// collection in the collection view), so that the count matches the exercises on screen.
ExerciseSelection SelectExercises(const std::vector<std::string>& highlighted,
                                  const ExerciseSelection& previous, ViewSource view,
                                  ProfileStore& collection, ProfileStore& temp_ini);

// The exercise title of an exercise-list entry: the text before its first "=", without
// trailing spaces ("Logic = 90" gives "Logic").
std::string TitleOfListEntry(std::string_view entry);

}  // namespace mx
