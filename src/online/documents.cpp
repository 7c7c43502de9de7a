#include "online/documents.h"

#include <system_error>

#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/text.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

struct DocumentSource {
  std::string_view file_name;
  std::string_view type;
  std::string_view resource;
};

// Texts (Windows-1252 in the program) are written as UTF-8; documents as they are stored.
constexpr DocumentSource kDocuments[] = {
    {"TallyHelp.htm", kDocumentResourceType, "TALLYHELP"},
    {"SetSourceFormat.txt", kDocumentResourceType, "SETSOURCEFORMAT"},
    {"MoralixHelp.txt", kTextResourceType, "HELP"},
    {"MoralixNews.txt", kTextResourceType, "NEWS"},
    {"RelatedBooks.txt", kTextResourceType, "BUKZ"},
};

}  // namespace

namespace {

const DocumentSource* FindSource(std::string_view file_name) {
  for (const DocumentSource& source : kDocuments) {
    if (EqualsIgnoreCase(source.file_name, file_name)) return &source;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> BuiltinDocument(const ResourceIndex& resources,
                                           std::string_view file_name) {
  for (const DocumentSource& source : kDocuments) {
    if (!EqualsIgnoreCase(source.file_name, file_name)) continue;
    std::optional<std::string_view> data = resources.Find(source.type, source.resource);
    if (!data) return std::nullopt;
    if (source.type == kTextResourceType) return Cp1252ToUtf8(*data);
    return std::string(*data);
  }
  return std::nullopt;
}

DocumentState InstallDocument(const ResourceIndex& resources, const fs::path& folder,
                              std::string_view file_name, const fs::path& program_file) {
  std::optional<std::string> bytes = BuiltinDocument(resources, file_name);
  if (!bytes) return DocumentState::kNotBuiltIn;
  fs::path target = folder / std::string(FindSource(file_name)->file_name);
  std::error_code error;
  if (fs::exists(target, error)) {
    std::error_code time_error;
    fs::file_time_type document_time = fs::last_write_time(target, time_error);
    fs::file_time_type program_time = fs::last_write_time(program_file, error);
    if (!time_error && !error && document_time > program_time) return DocumentState::kCurrent;
  }
  fs::create_directories(folder, error);
  return WriteFileAtomically(target, *bytes).ok() ? DocumentState::kWritten
                                                  : DocumentState::kFailed;
}

}  // namespace mx
