#pragma once

#include <string_view>

// The main window's timer removes selections on the screen that the student did not get from
// the answer selection: anything but an action's five characters or a link.
namespace mx {

// True when the selection (offsets in the screen text) spans a line break, or lies within one
// line without being an action's highlight and without a link marker.
bool IsStraySelection(std::string_view screen, int start, int length);

}  // namespace mx
