#pragma once

#include "content/resources.h"

namespace mx {

// The resources compiled into the program (exercise sets, the catalogue, texts). Defined by the
// generated library mx_builtin.
const ResourceIndex& BuiltinResources();

}  // namespace mx
