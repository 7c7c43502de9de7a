#include "scores/completion_message.h"

namespace mx {

std::string CompletionMessage(std::string_view first_name, std::string_view last_name,
                              std::string_view title, int score, bool flash_drive_mode,
                              bool music_playing) {
  std::string text;
  text.append(first_name).append(" ").append(last_name);
  text.append(", you completed exercise \"").append(title).append("\" at ");
  text.append(std::to_string(score)).append("%!\r\n\r\n");
  text.append("Your score was added to file Score.mx on your ");
  if (flash_drive_mode) {
    text.append(
        "flash drive. Use the TOOLS menu to view your scores or e-mail them to your teacher. "
        "You can also bring your flash drive (with your scores) to your teacher.");
  } else {
    text.append(
        "computer. Use the TOOLS menu to view your scores, e-mail them to your teacher, "
        "or copy them to a flash drive to bring to your teacher.");
  }
  text.append(
      "\r\n\r\nYou can do the exercise again if you still feel shaky about the problems; "
      "if you complete the exercise several times, your highest level counts. Or you can "
      "use the FILE menu to pick and load a new exercise set.");
  if (music_playing) text.append(kEndMusicLine);
  return text;
}

}  // namespace mx
