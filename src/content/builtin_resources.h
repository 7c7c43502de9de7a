#pragma once

#include "content/resources.h"

namespace mx {

// The resources compiled into the program (exercise sets, the catalogue, texts). Defined by the
// generated library mx_builtin.
const ResourceIndex& BuiltinResources();

// The sound effects (type "WAVE", "A" to "R") and music (type "MIDI", "A" to "Z") compiled into
// the tutor. Defined by the generated library mx_sounds, which only the tutor links.
const ResourceIndex& SoundResources();

}  // namespace mx
