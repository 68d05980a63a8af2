/*
 * Writes log lines to a stream and, when capturing, to a list that count searches. The functions
 * in `console` route to the current engine's Console, or straight to stderr when there is no
 * engine. Printed text goes through renderConsoleText, which turns colour tags into terminal codes
 * and cuts long lines; captured text is kept as given.
 */
#include "engine/core/Console.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {
const char* levelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void printLine(std::FILE* out, LogLevel level, std::string_view text) {
  // A string_view need not end in a null byte, so its length is passed as the precision.
  std::fprintf(out, "[%s] %.*s\n", levelTag(level), static_cast<int>(text.size()), text.data());
}

// The colour names of rich text, as the original console knows them.
struct NamedColour {
  std::string_view name;
  std::uint32_t rgb;
};
constexpr NamedColour kColours[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "green", "#RRGGBB" or "#RRGGBBAA" (alpha ignored); false when the value names no colour.
bool parseColour(std::string_view value, std::uint32_t& rgb) {
  // Names match exactly, in lower case: "Red" is not found here and, having no '#', is refused
  // below.
  for (const NamedColour& c : kColours)
    if (c.name == value) return rgb = c.rgb, true;
  if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return false;
  std::uint32_t v = 0;
  for (std::size_t i = 1; i < value.size(); ++i) {
    const int digit = hexDigit(value[i]);
    if (digit < 0) return false;
    // Only the first six digits enter the colour, but the alpha digits must still be hex:
    // "#ff000080" gives 0xff0000, while "#ff0000zz" is refused.
    if (i < 7) v = v * 16 + static_cast<std::uint32_t>(digit);
  }
  rgb = v;
  return true;
}

std::string terminalColour(std::uint32_t rgb) {
  char code[32];
  // The longest code, with three parts of 255, takes 19 characters and the ending null, so it fits
  // the buffer.
  std::snprintf(code, sizeof code, "\x1b[38;2;%u;%u;%um", (rgb >> 16) & 0xff, (rgb >> 8) & 0xff,
                rgb & 0xff);
  return code;
}
constexpr std::string_view kDefaultColour = "\x1b[39m";

struct Walked {
  std::size_t visible = 0;  // visible characters (UTF-8 code points)
  bool colourOpen = false;  // a colour still in force at the end
};

// Walks `text`, writing it to `out` (when given) up to `keep` visible characters.
Walked walkConsoleText(std::string_view text, bool colour, std::size_t keep, std::string* out) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  std::vector<std::uint32_t> open;  // colours in force, innermost last
  std::size_t visible = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Only a writing walk stops early; a counting one, without `out`, reads to the end. Tags after
    // the cut are not read, so a colour may be left open.
    if (out && visible >= keep) break;
    const std::string_view rest = text.substr(i);
    // A closing tag counts only while a colour is open; a stray one is shown as plain text.
    if (!open.empty() && rest.substr(0, kClose.size()) == kClose) {
      open.pop_back();
      // Goes back to the enclosing colour: in "<color=red>a<color=blue>b</color>c" the c is red
      // again.
      if (out && colour)
        *out += open.empty() ? std::string(kDefaultColour) : terminalColour(open.back());
      i += kClose.size();
      continue;
    }
    if (rest.substr(0, kOpen.size()) == kOpen) {
      const std::size_t end = rest.find('>');
      std::uint32_t rgb = 0;
      // With no '>' or an unknown colour the tag falls through and is printed character by
      // character, so mistyped markup stays readable.
      if (end != std::string_view::npos &&
          parseColour(rest.substr(kOpen.size(), end - kOpen.size()), rgb)) {
        open.push_back(rgb);
        if (out && colour) *out += terminalColour(rgb);
        i += end + 1;
        continue;
      }
    }
    // One character: its lead byte and any continuation bytes.
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xc0) == 0x80) ++n;
    if (out) out->append(text.substr(i, n));
    // Counts characters, not bytes: "é" takes two bytes in UTF-8 and adds one. Tags never get
    // here, so they use up no room.
    ++visible;
    i += n;
  }
  return {visible, !open.empty()};
}
}  // namespace

std::string renderConsoleText(std::string_view text, bool colour, std::size_t maxChars) {
  std::string out;
  // Counts first, so that a text of exactly `maxChars` stays whole and only a longer one is cut.
  const bool cut =
      maxChars > 0 && walkConsoleText(text, false, SIZE_MAX, nullptr).visible > maxChars;
  // Leaves one place for the ellipsis: 12 visible characters with a limit of 10 give 9 and the
  // "…".
  const Walked walked = walkConsoleText(text, colour, cut ? maxChars - 1 : SIZE_MAX, &out);
  if (cut) out += "…";
  // Without this a colour left open, by the text or by the cut, would run on into the following
  // lines.
  if (colour && walked.colourOpen) out += kDefaultColour;
  return out;
}

void Console::write(LogLevel level, std::string_view text, bool verbose) {
  const PrintOptions& p = printOptions_;
  // Relies on LogLevel's values rising with severity. These conditions govern printing alone;
  // capture below ignores them.
  if (print_ && level >= p.minLevel && (!verbose || p.verbose)) {
    // The cut counts the "[level] " before the text.
    const std::size_t tag = std::string_view(levelTag(level)).size() + 3;
    std::size_t room = 0;
    // With a limit of 80 a warning has 70 left for its text. A limit too small for the tag gives
    // 1, since 0 would mean no cut at all.
    if (p.maxChars > 0) room = p.maxChars > tag + 1 ? p.maxChars - tag : 1;
    printLine(p.out, level, renderConsoleText(text, p.colour, room));
  }
  if (capture_) lines_.push_back({level, std::string(text), verbose});
}

void Console::setPrint(bool on, LogLevel minLevel) {
  PrintOptions options;
  options.minLevel = minLevel;
  // Replaces all the options, so a colour, width or stream set earlier returns to its default.
  setPrint(on, options);
}

void Console::setPrint(bool on, const PrintOptions& options) {
  print_ = on;
  printOptions_ = options;
}

// Counts captured lines, not occurrences: a line holding `needle` twice adds one, and an empty
// needle matches every line.
int Console::count(std::string_view needle) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.text.find(needle) != std::string::npos) ++n;
  return n;
}

int Console::count(LogLevel level, std::string_view needle) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.level == level && line.text.find(needle) != std::string::npos) ++n;
  return n;
}

namespace console {
namespace {
// With no engine there are no print options to apply: verbose lines are dropped, and the others
// are printed with their tags unrendered.
void route(LogLevel level, std::string_view text, bool verbose = false) {
  if (Engine* e = Engine::currentOrNull())
    e->console().write(level, text, verbose);
  else if (!verbose)
    printLine(stderr, level, text);
}
}  // namespace
void info(std::string_view text) {
  route(LogLevel::Info, text);
}
void warning(std::string_view text) {
  route(LogLevel::Warning, text);
}
void error(std::string_view text) {
  route(LogLevel::Error, text);
}
void verbose(std::string_view text) {
  route(LogLevel::Info, text, true);
}
}  // namespace console

}  // namespace engine
