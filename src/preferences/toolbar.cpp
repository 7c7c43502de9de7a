#include "preferences/toolbar.h"

namespace mx {

std::vector<ToolbarButton> ShownToolbarButtons(std::string_view setting) {
  std::vector<ToolbarButton> shown;
  for (std::size_t i = 0; i < kToolbarButtons.size(); ++i) {
    if (i < setting.size() && setting[i] == '1') shown.push_back(kToolbarButtons[i]);
  }
  return shown;
}

std::string SetToolbarPosition(std::string_view setting, std::size_t position, bool shown) {
  std::string result(setting);
  if (result.size() < kToolbarButtons.size()) result.resize(kToolbarButtons.size(), '0');
  if (position < result.size()) result[position] = shown ? '1' : '0';
  return result;
}

std::string_view ToolbarPictureSuffix(int menu_bar_height) {
  if (menu_bar_height >= 24) return "25";
  if (menu_bar_height < 20) return "16";
  return "20";
}

}  // namespace mx
