#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_result.h"

// Copying the scores (merged, never overwritten) and the program to flash drives: the copy
// dialog's texts, its list of targets fed by the drives that arrive and the folder the student
// picks, and the copying itself with what failed where.
namespace mx {

inline constexpr std::string_view kCopyDialogTitle = "Copy scores or program to flash drive";
inline constexpr std::string_view kCopyFrameCaption = "Copy";
inline constexpr std::string_view kCopyScoresOnly = "&Scores only (Score.mx)";
inline constexpr std::string_view kCopyProgramOnly = "&Moralix program only";
inline constexpr std::string_view kCopyScoresAndProgram = "Scores &and program";
inline constexpr std::string_view kCopyStartLabel = "to this removable drive";
inline constexpr std::string_view kCopyAllLabel = "To these removable drives";
inline constexpr std::string_view kCopyOneLabel = "To this removable drive";
inline constexpr std::string_view kCopyAllCheck = "Copy to ALL these &drives";
inline constexpr std::string_view kCopyNote =
    "\"Copying scores\" here COMBINES scores with any existing score files. So you shouldn't "
    "lose any scores.";
inline constexpr std::string_view kAlreadyOnFlashDrive =
    "Your scores are already on a flash drive (which you can take to\nyour teacher to confirm "
    "that you did the homework). So you don't\nneed to use this option to copy your scores to "
    "a flash drive unless\nyou want to copy your scores to ANOTHER flash drive.";
inline constexpr std::string_view kBrowsePrompt = "Pick drive or folder";
inline constexpr std::string_view kBrowseTitle = "Pick where to copy scores or program";
inline constexpr std::string_view kNoCopyTarget =
    "Please insert or highlight a flash drive to copy to.";
inline constexpr std::string_view kAllCopied = "All copied!";
// The dialog's title while it copies: these around the target folder.
inline constexpr std::string_view kCopyingTitleStart = "Copying to ";
inline constexpr std::string_view kCopyingTitleEnd = " ...";
inline constexpr const char* kCopyInstructions[] = {
    "  Please insert a flash drive!", "    (If you already have one", "    inserted, remove it and",
    "    then insert it again.)"};

// What the radio buttons ask for; the numbers are the buttons' order from 1.
enum class CopyWhat { kNothing = 0, kScores = 1, kProgram = 2, kScoresAndProgram = 3 };

bool CopiesScores(CopyWhat what);
bool CopiesProgram(CopyWhat what);

// The lines of the target list: instructions until a drive arrives or a folder is picked, then
// one line per inserted drive (named by its mount point and volume name) and at most one picked
// folder. Adding a drive or a folder selects its line; when a removal leaves one line, that line
// is selected.
class CopyTargetList {
 public:
  enum class Kind { kInstruction, kDrive, kFolder };
  struct Line {
    Kind kind = Kind::kInstruction;
    std::filesystem::path location;  // the mount point or the picked folder
    std::string name;                // the instruction's text or the drive's volume name
  };

  // The list as the dialog opens: the four instruction lines, none selected.
  CopyTargetList();

  const std::vector<Line>& lines() const { return lines_; }
  std::optional<std::size_t> selected() const { return selected_; }
  void Select(std::size_t index);

  // A drive was mounted; the label is the volume's (VolumeName gives the name shown).
  void DriveArrived(const std::filesystem::path& mount_point, std::string_view label);
  void DriveRemoved(const std::filesystem::path& mount_point);
  void FolderPicked(const std::filesystem::path& folder);

  // The folders to copy to: the selected line's, or with all every drive and folder from the
  // bottom line up. nullopt when no line is selected or the selected line is an instruction
  // (kNoCopyTarget).
  std::optional<std::vector<std::filesystem::path>> Targets(bool all) const;

 private:
  template <typename Predicate>
  void RemoveLines(Predicate remove);
  void AddSelected(Line line);

  std::vector<Line> lines_;
  std::optional<std::size_t> selected_;
};

struct CopyFailure {
  std::filesystem::path target;
  bool program = false;  // the program's installer (otherwise the scores)
  FileResult result;
};

// Copies to one target folder: with the program, the installer (nullopt: none was found) to a
// file of its name in the folder, replacing it atomically with the installer's mode; with the
// scores, the score file merged with the folder's "MX" subfolder (MergeScoreFiles). Returns
// what failed.
std::vector<CopyFailure> CopyToTarget(const std::filesystem::path& target, CopyWhat what,
                                      const std::filesystem::path& score_file,
                                      const std::optional<std::filesystem::path>& installer);

// kAllCopied when nothing failed; otherwise what could not be copied where, and why.
std::string CopyResultMessage(const std::vector<CopyFailure>& failures);

}  // namespace mx
