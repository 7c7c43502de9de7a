#include "collector/collection_path.h"

#include <algorithm>
#include <system_error>

#include "common/path_case.h"
#include "common/text.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".mxo";
#ifdef _WIN32
constexpr std::string_view kSeparators = "\\/:";
#else
constexpr std::string_view kSeparators = "/";
#endif

std::string WithoutTrailingSeparators(const fs::path& path) {
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && (text.back() == '/' || text.back() == fs::path::preferred_separator)) {
    text.pop_back();
  }
  return text;
}

// "[cloud] name" becomes the path of name in the cloud folder.
std::string ExpandCloud(std::string_view text, const CollectionFolders& folders) {
  if (!StartsWith(text, kCloudPrefix)) return std::string(text);
  return (folders.cloud_folder / std::string(text.substr(std::string_view(kCloudPrefix).size())))
      .string();
}

// The ".mxo" files of a folder, in name order (letter case ignored).
std::vector<fs::path> CollectionFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (folder.empty()) return files;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code status_error;
    if (!it->is_regular_file(status_error)) continue;
    if (EndsWithIgnoreCase(it->path().filename().string(), kExtension)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    std::string la = ToLowerAscii(a.filename().string());
    std::string lb = ToLowerAscii(b.filename().string());
    return la != lb ? la < lb : a < b;
  });
  return files;
}

std::string AddExtensionWhenMissing(std::string text) {
  if (!text.empty() && !ContainsIgnoreCase(text, kExtension)) text += kExtension;
  return text;
}

}  // namespace

bool HasPathSeparator(std::string_view text) {
  return text.find_first_of(kSeparators) != std::string_view::npos;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty();
  return WithoutTrailingSeparators(a) == WithoutTrailingSeparators(b);
}

std::optional<fs::path> ResolveCollectionPath(std::string_view box_text,
                                              const CollectionFolders& folders) {
  std::string_view trimmed = TrimSpaces(box_text);
  if (trimmed.empty()) return std::nullopt;
  std::string text = ExpandCloud(trimmed, folders);
  if (text.size() < 4 || !EndsWithIgnoreCase(text, kExtension)) text += kExtension;
  fs::path path = HasPathSeparator(text) ? fs::path(text) : folders.data_folder / text;
  return MatchExistingCase(path);
}

std::string CollectionBoxText(std::string_view box_text, const CollectionFolders& folders) {
  std::string text = ExpandCloud(box_text, folders);
  fs::path path(text);
  if (HasPathSeparator(text) && !folders.cloud_folder.empty() &&
      SameFolder(path.parent_path(), folders.cloud_folder)) {
    return kCloudPrefix + path.filename().string();
  }
  return StartsWith(box_text, kCloudPrefix) ? text : std::string(box_text);
}

CollectionList FillCollectionList(std::string_view box_text, const CollectionFolders& folders,
                                  std::string_view datapath2, std::string_view datapath1) {
  CollectionList list;
  auto add = [&list](std::string entry) {
    if (std::find(list.entries.begin(), list.entries.end(), entry) == list.entries.end()) {
      list.entries.push_back(std::move(entry));
    }
  };
  for (const fs::path& file : CollectionFilesIn(folders.data_folder)) {
    add(ToLowerAscii(file.filename().string()));
  }
  list.box_text = AddExtensionWhenMissing(CollectionBoxText(box_text, folders));

  std::vector<fs::path> remembered;
  if (!datapath2.empty()) remembered.emplace_back(std::string(datapath2));
  if (!datapath1.empty() &&
      !SameFolder(fs::path(std::string(datapath1)), fs::path(std::string(datapath2)))) {
    remembered.emplace_back(std::string(datapath1));
  }
  for (const fs::path& folder : remembered) {
    for (const fs::path& file : CollectionFilesIn(folder)) add(ToLowerAscii(file.string()));
  }
  for (const fs::path& file : CollectionFilesIn(folders.cloud_folder)) {
    add(kCloudPrefix + file.filename().string());
  }
  return list;
}

fs::path OpenDialogStartFolder(std::string_view box_text, const CollectionFolders& folders) {
  std::string text = ExpandCloud(TrimSpaces(box_text), folders);
  if (!HasPathSeparator(text)) return folders.data_folder;
  std::size_t last = text.find_last_of(kSeparators);
  return fs::path(text.substr(0, last + 1));
}

namespace {

ChosenCollection ShowChosen(const fs::path& path, const CollectionFolders& folders,
                            std::initializer_list<std::string_view> known_folders) {
  ChosenCollection chosen;
  fs::path folder = path.parent_path();
  if (folder.empty() || SameFolder(folder, folders.data_folder)) {
    chosen.box_text = folder.empty() ? path.string() : path.filename().string();
    return chosen;
  }
  chosen.box_text = path.string();
  bool known =
      std::any_of(known_folders.begin(), known_folders.end(), [&folder](std::string_view f) {
        return !f.empty() && SameFolder(folder, fs::path(std::string(f)));
      });
  if (!known) chosen.new_datapath = folder.string();
  return chosen;
}

}  // namespace

std::optional<ChosenCollection> ChooseOpenedCollection(std::string_view chosen,
                                                       const CollectionFolders& folders,
                                                       std::string_view datapath2) {
  if (chosen.empty()) return std::nullopt;
  std::string text(chosen);
  std::size_t extension = FindIgnoreCase(text, kExtension);
  if (extension == std::string::npos) {
    text += kExtension;
  } else if (extension == 0) {
    return std::nullopt;
  } else {
    text.resize(extension + kExtension.size());
  }
  return ShowChosen(fs::path(text), folders, {datapath2});
}

std::optional<ChosenCollection> CollectionFromCommandLine(std::string_view argument,
                                                          const CollectionFolders& folders,
                                                          std::string_view datapath1,
                                                          std::string_view datapath2) {
  if (argument.size() <= 3 || !EndsWithIgnoreCase(argument, kExtension)) return std::nullopt;
  return ShowChosen(fs::path(std::string(argument)), folders, {datapath1, datapath2});
}

}  // namespace mx
