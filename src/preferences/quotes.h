#pragma once

#include <string>
#include <string_view>

// Quotation marks and dashes in displayed text: typographic ("fancy") or plain.
namespace mx {

// Plain: curly quotes become straight ones and dashes hyphens. Fancy (texts longer than two
// characters; the last character never changes): straight quotes become opening or closing
// curly ones by their context, and a hyphen between blanks inside a line an en dash.
std::string ConvertQuotes(std::string_view text, bool fancy);

// "&Quotes: Fancy..." or "&Quotes: Plain...".
std::string QuotesMenuText(bool fancy);

inline constexpr std::string_view kQuotesSample =
    "Here are \x91single quotes\x92 \x96 and \x93"
    "double quotes.\x94\r\n\r\nTry PLAIN QUOTES if "
    "the above line looks wrong\r\n(for example, it has Chinese characters).";

}  // namespace mx
