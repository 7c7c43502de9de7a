#pragma once

#include <string>
#include <string_view>

// The message that tells the student the score was recorded.
namespace mx {

// The last paragraph, present while the completion music plays.
inline constexpr std::string_view kEndMusicLine =
    "\r\n\r\nYou can click the screen to end the music.";

// flash_drive_mode: the data folder lies on the removable drive the tutor runs from.
std::string CompletionMessage(std::string_view first_name, std::string_view last_name,
                              std::string_view title, int score, bool flash_drive_mode,
                              bool music_playing);

}  // namespace mx
