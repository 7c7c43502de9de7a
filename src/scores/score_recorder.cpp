#include "scores/score_recorder.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "common/file_io.h"
#include "scores/score_record.h"

namespace mx {

namespace {

constexpr int kWriteTestAttempts = 4;

WriteTestOutcome OutcomeOfError(int error_number) {
  std::error_condition error = std::generic_category().default_error_condition(error_number);
  if (error == std::errc::read_only_file_system) return WriteTestOutcome::kWriteProtected;
  if (error == std::errc::no_such_file_or_directory || error == std::errc::no_such_device ||
      error == std::errc::no_such_device_or_address) {
    return WriteTestOutcome::kNotReady;
  }
  return WriteTestOutcome::kOtherError;
}

std::string_view MessageFor(WriteTestOutcome outcome) {
  switch (outcome) {
    case WriteTestOutcome::kWriteProtected:
      return kWriteProtectedMessage;
    case WriteTestOutcome::kNotReady:
      return kNotReadyMessage;
    default:
      return kDriveErrorMessage;
  }
}

}  // namespace

void DiskScoreFileSystem::CreateFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
}

WriteTestOutcome DiskScoreFileSystem::CreateEmptyFile(const std::filesystem::path& file) {
  errno = 0;
  std::FILE* handle = std::fopen(file.string().c_str(), "wb");
  if (handle == nullptr) return OutcomeOfError(errno);
  if (std::fclose(handle) != 0) return OutcomeOfError(errno);
  return WriteTestOutcome::kOk;
}

bool DiskScoreFileSystem::LacksFinalLineEnd(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  char last = 0;
  if (!in.get(last)) return false;
  return last != '\r' && last != '\n';
}

FileResult DiskScoreFileSystem::Append(const std::filesystem::path& file, std::string_view bytes) {
  return AppendToFile(file, bytes);
}

bool AppendScoreRecord(const std::filesystem::path& data_folder, std::string_view last_name,
                       std::string_view first_name, std::string_view title, int score,
                       bool sound_effects_on, RecorderServices services) {
  std::string record = MakeScoreLine(last_name, first_name, title, score, services.random);
  services.files.CreateFolder(data_folder);

  bool writable = false;
  for (int attempt = 1; attempt <= kWriteTestAttempts; ++attempt) {
    WriteTestOutcome outcome = services.files.CreateEmptyFile(data_folder / kWriteTestFileName);
    if (outcome == WriteTestOutcome::kOk) {
      writable = true;
      break;
    }
    if (attempt == kWriteTestAttempts) break;
    if (sound_effects_on) services.alerts.Beep();
    services.alerts.ShowMessage(std::string(MessageFor(outcome)));
  }

  if (writable) {
    std::filesystem::path score_file = data_folder / kScoreFileName;
    std::string bytes;
    if (services.files.LacksFinalLineEnd(score_file)) bytes = "\r\n";
    bytes += record;
    bytes += "\r\n";
    if (services.files.Append(score_file, bytes).ok()) return true;
  }
  services.alerts.ShowMessage(std::string(kRecordFailedMessage));
  return false;
}

}  // namespace mx
