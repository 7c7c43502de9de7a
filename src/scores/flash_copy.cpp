#include "scores/flash_copy.h"

#include <system_error>

#include "common/file_copy.h"
#include "common/mount_table.h"
#include "scores/score_merge.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

// A folder as the target list holds it: lexically normal, without a trailing separator (but
// "/" stays "/").
fs::path FolderKey(const fs::path& folder) {
  fs::path normal = folder.lexically_normal();
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

// Copies the program's installer atomically and gives the copy the installer's mode, so that
// it can be run from the drive where the file system keeps modes.
FileResult CopyProgram(const fs::path& installer, const fs::path& to) {
  if (FileResult copied = CopyFileKeepingTime(installer, to); !copied) return copied;
  std::error_code error;
  fs::perms mode = fs::status(installer, error).permissions();
  if (!error) fs::permissions(to, mode, error);  // FAT drives have no modes to set
  return {};
}

}  // namespace

bool CopiesScores(CopyWhat what) {
  return what == CopyWhat::kScores || what == CopyWhat::kScoresAndProgram;
}

bool CopiesProgram(CopyWhat what) {
  return what == CopyWhat::kProgram || what == CopyWhat::kScoresAndProgram;
}

CopyTargetList::CopyTargetList() {
  for (const char* instruction : kCopyInstructions) {
    lines_.push_back({Kind::kInstruction, {}, instruction});
  }
}

void CopyTargetList::Select(std::size_t index) {
  if (index < lines_.size()) selected_ = index;
}

template <typename Predicate>
void CopyTargetList::RemoveLines(Predicate remove) {
  std::vector<Line> kept;
  std::optional<std::size_t> selected;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (remove(lines_[i])) continue;
    if (selected_ == i) selected = kept.size();
    kept.push_back(std::move(lines_[i]));
  }
  bool removed = kept.size() != lines_.size();
  lines_ = std::move(kept);
  selected_ = selected;
  if (removed && lines_.size() == 1) selected_ = 0;
}

void CopyTargetList::AddSelected(Line line) {
  lines_.push_back(std::move(line));
  selected_ = lines_.size() - 1;
}

void CopyTargetList::DriveArrived(const fs::path& mount_point, std::string_view label) {
  fs::path key = FolderKey(mount_point);
  RemoveLines([&key](const Line& line) {
    return line.kind == Kind::kInstruction || (line.kind == Kind::kDrive && line.location == key);
  });
  AddSelected({Kind::kDrive, key, VolumeName(label)});
}

void CopyTargetList::DriveRemoved(const fs::path& mount_point) {
  fs::path key = FolderKey(mount_point);
  RemoveLines(
      [&key](const Line& line) { return line.kind == Kind::kDrive && line.location == key; });
}

void CopyTargetList::FolderPicked(const fs::path& folder) {
  RemoveLines([](const Line& line) { return line.kind != Kind::kDrive; });
  AddSelected({Kind::kFolder, FolderKey(folder), {}});
}

std::optional<std::vector<fs::path>> CopyTargetList::Targets(bool all) const {
  if (!selected_ || lines_[*selected_].kind == Kind::kInstruction) return std::nullopt;
  if (!all) return std::vector<fs::path>{lines_[*selected_].location};
  std::vector<fs::path> targets;
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    if (line->kind != Kind::kInstruction) targets.push_back(line->location);
  }
  return targets;
}

std::vector<CopyFailure> CopyToTarget(const fs::path& target, CopyWhat what,
                                      const fs::path& score_file,
                                      const std::optional<fs::path>& installer) {
  std::vector<CopyFailure> failures;
  if (CopiesProgram(what)) {
    FileResult copied = installer ? CopyProgram(*installer, target / installer->filename())
                                  : FileResult(FileError::kMissing, "mxsetup");
    if (!copied) failures.push_back({target, true, copied});
  }
  if (CopiesScores(what)) {
    FileResult merged = MergeScoreFiles(score_file, target / "MX", {});
    if (!merged) failures.push_back({target, false, merged});
  }
  return failures;
}

std::string CopyResultMessage(const std::vector<CopyFailure>& failures) {
  if (failures.empty()) return std::string(kAllCopied);
  std::string message = "Not everything was copied!";
  for (const CopyFailure& failure : failures) {
    message += "\n\n";
    message += failure.program ? "The program" : "The scores";
    message += " could not be copied to " + (failure.target / "").string() + " (" +
               failure.result.path().string() + ": " + failure.result.Reason() + ").";
  }
  return message;
}

}  // namespace mx
