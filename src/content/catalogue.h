#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources.h"

// The exercise picker's catalogue: book titles and exercise entries from the program's string
// table and, when present, the bonus library's. Book b of the program is string 100*b, its
// exercises 100*b+1 .. 100*b+99 ("RESOURCE|title|"); the bonus library numbers its books from
// 10000 + 100*b.
namespace mx {

inline constexpr std::string_view kPickerSpokenPrefix =
    "Welcome to the dialog box for selecting an exercise. ";

// One exercise string: "RESOURCE|title|".
struct CatalogueEntry {
  std::string name;   // the set's resource name, before the first "|"
  std::string title;  // after the first "|", without the string's last character
};

// The exercise string of number n in a table, when it holds "|".
std::optional<CatalogueEntry> CatalogueEntryAt(const StringTable& table, int number);

// The title under which a table lists a set (the first string naming it, any letter case).
std::optional<std::string> CatalogueTitleOf(const StringTable& table, std::string_view name);

class Catalogue {
 public:
  Catalogue(StringTable program, std::optional<StringTable> bonus);

  // The book list: the program's non-empty book titles for b = 1..10, then the bonus library's.
  const std::vector<std::string>& book_titles() const { return book_titles_; }

  // The picker's book value for a list position and back (v = 100 * (position + 1)).
  static int BookValue(int position) { return 100 * (position + 1); }
  static int BookPosition(int book_value) { return book_value / 100 - 1; }

  // The exercise titles of the book at this value, in string-table order: for each string that
  // holds "|", the text after its first "|" without the string's last character.
  std::vector<std::string> ExerciseTitles(int book_value) const;
  // The same strings with their resource names.
  std::vector<CatalogueEntry> Exercises(int book_value) const;

  // The set to start for a chosen title: among the book's strings holding "|" + title + "|" the
  // last one counts; the text before its first "|". nullopt when none matches.
  std::optional<std::string> ChooseExercise(int book_value, std::string_view title) const;

 private:
  struct Book {
    bool bonus;
    int first_string;  // the book's title string; exercises follow
  };
  const Book* BookAt(int book_value) const;
  const StringTable& TableOf(const Book& book) const { return book.bonus ? *bonus_ : program_; }

  StringTable program_;
  std::optional<StringTable> bonus_;
  std::vector<std::string> book_titles_;
  std::vector<Book> books_;
};

// The position of the current exercise in an exercise list, when it is listed.
std::optional<int> PreselectedExercise(const std::vector<std::string>& titles,
                                       std::string_view exercise_name);

// What auditory mode speaks when a list's selection changes. The prefix is spoken before the
// first book text only (pass empty afterwards).
std::string SpokenBookText(std::string_view prefix, std::string_view book_title);
std::string SpokenExerciseText(std::string_view exercise_title);

// The catalogue of a resource index (its "STRINGS" resource "CATALOGUE"), or nullopt.
std::optional<StringTable> CatalogueStrings(const ResourceIndex& resources);

}  // namespace mx
