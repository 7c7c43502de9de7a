#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A 64-bit FNV-1a hash of bytes. It tells whether a file's contents changed since they were
// last seen; it is no defence against a deliberate forgery.
namespace mx {

std::uint64_t ContentHash(std::string_view bytes);

// The hash as 16 lower-case hexadecimal digits, and back (nullopt for anything else).
std::string HashText(std::uint64_t hash);
std::optional<std::uint64_t> ParseHashText(std::string_view text);

}  // namespace mx
