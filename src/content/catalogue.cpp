#include "content/catalogue.h"

#include "common/text.h"

namespace mx {

namespace {

constexpr int kBooks = 10;
constexpr int kBonusBase = 10000;

const std::string* StringAt(const StringTable& table, int number) {
  auto it = table.find(number);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

Catalogue::Catalogue(StringTable program, std::optional<StringTable> bonus)
    : program_(std::move(program)), bonus_(std::move(bonus)) {
  // Each listed book remembers where its strings start, so that a gap in the numbering never
  // shows one book's exercises under another book's title.
  auto add_books = [this](bool from_bonus, int base) {
    const StringTable& table = from_bonus ? *bonus_ : program_;
    for (int b = 1; b <= kBooks; ++b) {
      const std::string* title = StringAt(table, base + 100 * b);
      if (title == nullptr || title->empty()) continue;
      book_titles_.push_back(*title);
      books_.push_back({from_bonus, base + 100 * b});
    }
  };
  add_books(false, 0);
  if (bonus_) add_books(true, kBonusBase);
}

const Catalogue::Book* Catalogue::BookAt(int book_value) const {
  int position = BookPosition(book_value);
  if (position < 0 || position >= static_cast<int>(books_.size())) return nullptr;
  return &books_[position];
}

std::optional<CatalogueEntry> CatalogueEntryAt(const StringTable& table, int number) {
  const std::string* entry = StringAt(table, number);
  if (entry == nullptr) return std::nullopt;
  std::size_t bar = entry->find('|');
  if (bar == std::string::npos) return std::nullopt;
  std::string title = entry->substr(bar + 1);
  if (!title.empty()) title.pop_back();
  return CatalogueEntry{entry->substr(0, bar), std::move(title)};
}

std::optional<std::string> CatalogueTitleOf(const StringTable& table, std::string_view name) {
  for (const auto& [number, text] : table) {
    if (number % 100 == 0) continue;
    std::optional<CatalogueEntry> entry = CatalogueEntryAt(table, number);
    if (entry && EqualsIgnoreCase(entry->name, name)) return entry->title;
  }
  return std::nullopt;
}

std::vector<CatalogueEntry> Catalogue::Exercises(int book_value) const {
  std::vector<CatalogueEntry> entries;
  const Book* book = BookAt(book_value);
  if (book == nullptr) return entries;
  for (int n = book->first_string; n < book->first_string + 100; ++n) {
    if (std::optional<CatalogueEntry> entry = CatalogueEntryAt(TableOf(*book), n)) {
      entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

std::vector<std::string> Catalogue::ExerciseTitles(int book_value) const {
  std::vector<std::string> titles;
  for (CatalogueEntry& entry : Exercises(book_value)) titles.push_back(std::move(entry.title));
  return titles;
}

std::optional<std::string> Catalogue::ChooseExercise(int book_value, std::string_view title) const {
  const Book* book = BookAt(book_value);
  if (book == nullptr) return std::nullopt;
  std::string wanted = "|" + std::string(title) + "|";
  std::optional<std::string> chosen;
  for (int n = book->first_string; n < book->first_string + 100; ++n) {
    const std::string* entry = StringAt(TableOf(*book), n);
    if (entry == nullptr || entry->find('|') == std::string::npos) continue;
    if (entry->find(wanted) != std::string::npos) chosen = entry->substr(0, entry->find('|'));
  }
  return chosen;
}

std::optional<int> PreselectedExercise(const std::vector<std::string>& titles,
                                       std::string_view exercise_name) {
  for (std::size_t i = 0; i < titles.size(); ++i) {
    if (titles[i] == exercise_name) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string SpokenBookText(std::string_view prefix, std::string_view book_title) {
  return std::string(prefix) + std::string(book_title) +
         ", is the currently selected book. To pick an exercise from this book, "
         "hit the TAB key. To choose another book, use the up arrow, or down arrow."
         " Hit the ESCAPE key to exit from this dialog box.";
}

std::string SpokenExerciseText(std::string_view exercise_title) {
  return std::string(exercise_title) +
         ", is the currently selected exercise. To do this exercise, hit the ENTER key. "
         "To select another exercise, use the up arrow, or down arrow."
         " Hit the ESCAPE key to exit from this dialog box.";
}

std::optional<StringTable> CatalogueStrings(const ResourceIndex& resources) {
  std::optional<std::string_view> data =
      resources.Find(kStringsResourceType, kCatalogueResourceName);
  if (!data) return std::nullopt;
  return ParseStringTable(*data);
}

}  // namespace mx
