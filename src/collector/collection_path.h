#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Naming and finding score collections: the text of the collection box, the files it offers,
// and the choices of the Open dialog and the command line.
namespace mx {

// The folders a collection name refers to. cloud_folder is the cloud sync folder ("MX" inside
// the "Dropbox" folder on the desktop).
struct CollectionFolders {
  std::filesystem::path data_folder;
  std::filesystem::path cloud_folder;
};

inline constexpr char kCloudPrefix[] = "[cloud] ";
inline constexpr char kDefaultCollectionName[] = "Data.mxo";
inline constexpr char kEmptyCollectionBoxMessage[] =
    "Type a filename ending in \".mxo\" in the SCORE COLLECTION box!";
inline constexpr char kNewCollectionMessage[] =
    "Type a new filename ending in \".mxo\" in the SCORE COLLECTION box!";
inline constexpr char kOpenCollectionFilter[] = "MX score collections (*.mxo)";
inline constexpr char kOpenCollectionTitle[] =
    "Open existing score collection (to create a new one, type its name in the box)";

// Whether a text names a folder as well as a file (it holds a path separator of the platform).
bool HasPathSeparator(std::string_view text);

// Whether two folder paths name the same folder (compared as text, trailing separators ignored).
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// The collection file named by the box text: "[cloud] " stands for the cloud folder, ".mxo" is
// added when missing, and a bare file name lies in the data folder. A path whose letter case
// differs from an existing file's (lists show names in lower case) resolves to that file. An
// empty box gives nullopt: the caller shows kEmptyCollectionBoxMessage.
std::optional<std::filesystem::path> ResolveCollectionPath(std::string_view box_text,
                                                           const CollectionFolders& folders);

// The box text as it is shown and saved: a file in the cloud folder becomes "[cloud] " + its
// name; any other text stays.
std::string CollectionBoxText(std::string_view box_text, const CollectionFolders& folders);

struct CollectionList {
  std::string box_text;              // the text to put back into the box
  std::vector<std::string> entries;  // the drop-down list, in order
};

// The drop-down list of the collection box: the ".mxo" files of the data folder by name, then
// those of "Datapath2", of "Datapath1" (when it differs) with their full paths, all in lower
// case, then those of the cloud folder as "[cloud] " + name; no entry twice. The box text comes
// back in its shown form with ".mxo" added when it has none. (The window refills the list only
// when the box text differs from the text of its last fill.)
CollectionList FillCollectionList(std::string_view box_text, const CollectionFolders& folders,
                                  std::string_view datapath2, std::string_view datapath1);

// The folder the Open dialog starts in: the folder part of the box text, or the data folder when
// the text has none.
std::filesystem::path OpenDialogStartFolder(std::string_view box_text,
                                            const CollectionFolders& folders);

struct ChosenCollection {
  std::string box_text;                     // what the collection box shows
  std::optional<std::string> new_datapath;  // a folder to remember ("Datapath2" / "Datapath1")
};

// The file chosen in the Open dialog: ".mxo" added when missing, anything after the first
// ".mxo" dropped, a name starting with ".mxo" refused (nullopt). A file in the data folder is
// shown by name; any other by its full path, its folder to be remembered as "Datapath2" unless it
// is the data folder or "Datapath2" already.
std::optional<ChosenCollection> ChooseOpenedCollection(std::string_view chosen,
                                                       const CollectionFolders& folders,
                                                       std::string_view datapath2);

// A collection named on the command line (longer than 3 characters, ending in ".mxo"); its
// folder is to be remembered as "Datapath1" unless it is the data folder, "Datapath1" or
// "Datapath2". nullopt when the argument names no collection.
std::optional<ChosenCollection> CollectionFromCommandLine(std::string_view argument,
                                                          const CollectionFolders& folders,
                                                          std::string_view datapath1,
                                                          std::string_view datapath2);

}  // namespace mx
