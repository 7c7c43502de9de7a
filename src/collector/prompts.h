#pragma once

#include <string>

// How the score processor's core asks the teacher something or tells them something. The main
// window implements it with message boxes; tests and mxtool answer it themselves.
namespace mx {

class Prompts {
 public:
  enum class Icon { kQuestion, kWarning };

  virtual ~Prompts() = default;
  // A message with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(const std::string& text, Icon icon) = 0;
};

}  // namespace mx
