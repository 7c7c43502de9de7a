#include "collector/erase_student.h"

#include "collector/collection_file.h"
#include "common/profile_file.h"
#include "common/text.h"

namespace mx {

std::string EraseQuestion(const std::string& name, const std::filesystem::path& collection) {
  return "Do you want to erase the scores of " + name + " from score collection file " +
         ToUpperAscii(collection.string()) + "?";
}

EraseOutcome EraseStudent(const std::optional<std::string>& highlighted,
                          const std::filesystem::path& collection, Prompts& prompts) {
  if (!highlighted || highlighted->empty()) {
    prompts.ShowMessage(kHighlightStudentToEraseMessage);
    return EraseOutcome::kNoStudent;
  }
  const std::string& name = *highlighted;
  if (!prompts.AskYesNo(EraseQuestion(name, collection), Prompts::Icon::kWarning)) {
    return EraseOutcome::kDeclined;
  }
  ProfileTransaction file(collection);
  int people = ReadCollectionCount(file, kNumberOfPeopleKey);
  for (int i = 1; i <= people; ++i) {
    std::string number = std::to_string(i);
    if (file.HasKey(kPeopleSection, number) && file.ReadString(kPeopleSection, number) == name) {
      file.DeleteKey(kPeopleSection, number);
    }
  }
  file.DeleteKey(kNamesSection, name);
  if (FileResult written = file.Commit(); !written) {
    prompts.ShowMessage(CouldNotSaveMessage(written));
    return EraseOutcome::kNotWritten;
  }
  return EraseOutcome::kErased;
}

}  // namespace mx
