#pragma once

#include <string>
#include <string_view>

// Quotation marks and dashes in displayed text: typographic ("fancy") or plain.
namespace mx {

// Plain: curly quotes become straight ones and dashes hyphens. Fancy (texts longer than two
// characters; the last character never changes): straight quotes become opening or closing
// curly ones by their context (opening at the start, after a blank, a tab, "(" or a line end),
// and a hyphen between blanks inside a line an en dash.
std::string ConvertQuotes(std::string_view text, bool fancy);

// "&Quotes: Fancy..." or "&Quotes: Plain...".
std::string QuotesMenuText(bool fancy);

// The quotes dialog.
inline constexpr std::string_view kQuotesDialogTitle = "Quotes";
inline constexpr std::string_view kQuotesDialogNote =
    "Fancy (curly) quotes look nice but may not display properly with some fonts or some "
    "non-English versions of Windows.";
inline constexpr std::string_view kQuotesDialogSpoken =
    "Welcome to the dialog box for selecting the style of quotation marks. Hit the ESCAPE key to "
    "exit from this dialog box.";

inline constexpr std::string_view kQuotesSample =
    "Here are \x91single quotes\x92 \x96 and \x93"
    "double quotes.\x94\r\n\r\nTry PLAIN QUOTES if "
    "the above line looks wrong\r\n(for example, it has Chinese characters).";

}  // namespace mx
