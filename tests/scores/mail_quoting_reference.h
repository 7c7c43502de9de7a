#pragma once

#include <string>

namespace mx::test {

// The mail-quoting clean-up done the straightforward way: each replacement is repeated, searching
// again from the start of the text, until its search text no longer occurs. Quadratic; for
// comparing with the one-pass version on small texts.
std::string ReferenceUndoMailQuoting(std::string text);

}  // namespace mx::test
