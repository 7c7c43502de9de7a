// mxtool list: the exercise picker's catalogue, book by book.
#include "command.h"
#include "common/data_folder.h"
#include "content/builtin_resources.h"
#include "content/catalogue.h"
#include "tool_sources.h"

namespace mx::tool {
namespace {

// Takes no options and no positional arguments. It returns 2 when ParseArguments rejects anything;
// otherwise it prints the whole catalogue and returns 0.
int List(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed = ParseArguments(args, {}, 0, "list", io);
  if (!parsed) return 2;
  SetSources sources = ToolSetSources(UserDataFolder(DataFolderInputsFromEnvironment()));
  // The bonus library is optional. When it is not opened, the catalogue gets nullopt as its second
  // string table and lists only the built-in books.
  std::optional<ResourceLibrary> bonus = sources.open_bonus();
  // If the built-in strings cannot be read, an empty StringTable is used instead, so the command
  // still prints whatever the bonus library supplies.
  Catalogue catalogue(CatalogueStrings(BuiltinResources()).value_or(StringTable()),
                      bonus ? CatalogueStrings(bonus->index()) : std::nullopt);
  const std::vector<std::string>& books = catalogue.book_titles();
  for (std::size_t position = 0; position < books.size(); ++position) {
    // Books are numbered from 1 on screen, but BookValue takes the zero-based position. For
    // example, the third title prints as "Book 3" and its exercises are looked up with
    // BookValue(2).
    io.out << "Book " << position + 1 << ": " << ForTerminal(books[position]) << "\n";
    for (const CatalogueEntry& entry :
         catalogue.Exercises(Catalogue::BookValue(static_cast<int>(position)))) {
      // Each exercise sits under its book, indented by two spaces, with its set name and title
      // separated by a tab.
      io.out << "  " << ForTerminal(entry.name) << "\t" << ForTerminal(entry.title) << "\n";
    }
  }
  return 0;
}

Register list_command({"list", "",
                       "print the exercise picker's catalogue: books, set names, titles",
                       "  The built-in books come first, then those of Bonus.mxx when it is found\n"
                       "  beside mxtool or in the data folder.",
                       List});

}  // namespace
}  // namespace mx::tool
