#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/file_result.h"
#include "common/random.h"

// Appending a score record to Score.mx when the student completes an exercise. The recorder
// reaches the disk and the student through two small interfaces, so that every failure path can
// be exercised without a broken drive.
namespace mx {

inline constexpr std::string_view kScoreFileName = "Score.mx";
inline constexpr std::string_view kWriteTestFileName = "Temp.tmp";

inline constexpr std::string_view kWriteProtectedMessage =
    "Remove write-protection from your flash drive.";
inline constexpr std::string_view kNotReadyMessage =
    "Check that your flash drive is properly inserted.";
inline constexpr std::string_view kDriveErrorMessage =
    "Check to see if your flash drive is all right.";
inline constexpr std::string_view kRecordFailedMessage =
    "Sorry, but I couldn\x92t record your score. Your disk may be bad (or full).";

enum class WriteTestOutcome { kOk, kWriteProtected, kNotReady, kOtherError };

class ScoreFileSystem {
 public:
  virtual ~ScoreFileSystem() = default;
  // Creates the folder and its parents when missing; failures show up in the write test.
  virtual void CreateFolder(const std::filesystem::path& folder) = 0;
  // Creates (or empties) the file and closes it at once.
  virtual WriteTestOutcome CreateEmptyFile(const std::filesystem::path& file) = 0;
  // True when the file exists, is not empty and does not end with CR or LF.
  virtual bool LacksFinalLineEnd(const std::filesystem::path& file) = 0;
  // Appends the bytes (creating the file when missing); a failed append leaves no part of them.
  virtual FileResult Append(const std::filesystem::path& file, std::string_view bytes) = 0;
};

// The real disk.
class DiskScoreFileSystem : public ScoreFileSystem {
 public:
  void CreateFolder(const std::filesystem::path& folder) override;
  WriteTestOutcome CreateEmptyFile(const std::filesystem::path& file) override;
  bool LacksFinalLineEnd(const std::filesystem::path& file) override;
  FileResult Append(const std::filesystem::path& file, std::string_view bytes) override;
};

// How the recorder speaks to the student.
class RecorderAlerts {
 public:
  virtual ~RecorderAlerts() = default;
  virtual void Beep() = 0;
  virtual void ShowMessage(const std::string& text) = 0;
};

struct RecorderServices {
  ScoreFileSystem& files;
  RecorderAlerts& alerts;
  Random& random;
};

// Appends the record and its CR LF to Score.mx in the data folder in one write, after a write
// test on Temp.tmp that is tried up to four times. The first three failures each beep (when
// sound effects are on) and show a message chosen by the kind of failure; when the record cannot
// be written the failure message is shown and false returned. When the file's last line has no
// line end, one is written first, so the new record never runs into it.
bool AppendScoreRecord(const std::filesystem::path& data_folder, std::string_view last_name,
                       std::string_view first_name, std::string_view title, int score,
                       bool sound_effects_on, RecorderServices services);

}  // namespace mx
