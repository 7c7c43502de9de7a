#include "scores/score_block_decoder.h"

#include <algorithm>
#include <cstddef>

#include "scores/score_block_encoder.h"

namespace mx {

namespace {

constexpr std::size_t kHexDigitsPerLine = 10;
constexpr std::size_t kShortestRecordText = 13;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void DropTrailingBlanks(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

void AppendLineEnds(std::string& out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out.append("\r\n");
}

// A record line starts with ten upper-case hex digits and leaves at least 13 characters of text
// from its start.
bool StartsRecord(std::string_view text, std::size_t at) {
  if (text.size() - at < kShortestRecordText) return false;
  for (std::size_t i = at; i < at + kHexDigitsPerLine; ++i) {
    if (HexValue(text[i]) < 0) return false;
  }
  return true;
}

// Turns the hex digits back into bytes and keeps the record lines with their line ends.
std::string RebuildScoreFile(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t column = 0;
  bool valid = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      DropTrailingBlanks(out);
      if (valid) out.push_back(c);
      column = 0;
      continue;
    }
    if (column == 0 && (c == ' ' || c == '>')) continue;
    ++column;
    if (column == 1) valid = StartsRecord(text, i);
    if (!valid) continue;
    if (column > kHexDigitsPerLine) {
      out.push_back(c);
    } else if (column % 2 == 0) {
      int value = HexValue(text[i - 1]) * 16 + HexValue(c);
      out.push_back(value == 0 ? '!' : static_cast<char>(value));
    }
  }
  DropTrailingBlanks(out);
  return out;
}

}  // namespace

std::string NormalizeLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      out.append("\r\n");
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out.append("\r\n");
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string UndoMailQuoting(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Line ends not written yet: every line since the last one written was empty, and a following
  // ":" line takes them all away.
  std::size_t pending_line_ends = 0;
  bool previous_line_empty = true;
  bool first_line = true;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find("\r\n", start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::size_t first_kept = line.find_first_not_of(" >");
    line = first_kept == std::string_view::npos ? std::string_view() : line.substr(first_kept);

    if (!first_line && !line.empty() && line.front() == ':') {
      if (!previous_line_empty) DropTrailingBlanks(out);
      pending_line_ends = 0;
      out.append(line);
    } else if (!line.empty()) {
      AppendLineEnds(out, pending_line_ends);
      pending_line_ends = 0;
      out.append(line);
    }
    previous_line_empty = line.empty();
    if (end == std::string_view::npos) break;
    ++pending_line_ends;
    start = end + 2;
    first_line = false;
  }
  AppendLineEnds(out, pending_line_ends);
  return out;
}

DecodedScoreBlock DecodeScoreBlock(std::string_view text) {
  DecodedScoreBlock decoded;
  std::size_t first_marker = text.find(kScoreBlockMarker);
  if (first_marker == std::string_view::npos) return decoded;
  // The marker and the one character after it (normally the line end) go.
  std::size_t body_start = std::min(text.size(), first_marker + kScoreBlockMarker.size() + 1);
  std::size_t second_marker = text.find(kScoreBlockMarker, body_start);
  if (second_marker == std::string_view::npos) return decoded;
  decoded.found = true;

  std::string cleaned =
      UndoMailQuoting(NormalizeLineEnds(text.substr(body_start, second_marker - body_start)));
  std::size_t first_kept = cleaned.find_first_not_of("\r\n");
  if (first_kept == std::string::npos) return decoded;
  decoded.file_bytes = RebuildScoreFile(std::string_view(cleaned).substr(first_kept));
  return decoded;
}

}  // namespace mx
