/*
 * Lays out and draws a label in whole font pixels, converting to canvas units only when a glyph's
 * quad is placed. drawOnCanvas() picks a pixel size from the canvas scale, decodes the UTF-8 text,
 * wraps it to the rectangle's width in pixels and walks a pen along each aligned line. The same
 * sized font serves measuring and drawing, so the wrapped widths match what is painted.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The characters of UTF-8 text; a malformed sequence reads as U+FFFD.
std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that can't
    // start a character. Example: C3 A9 has one more byte, and 3 << 6 | 0x29 gives U+00E9.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      if ((n >> 6) != 2) ok = false;
      c = (c << 6) | (n & 0x3F);
    }
    const char32_t least[4] = {0, 0x80, 0x800, 0x10000};
    // Refuses values written in more bytes than needed, those above the Unicode range and
    // surrogates. ok is tested first, so least is never indexed with -1.
    if (ok && (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips one byte only, so a valid character right after a broken lead byte is still read.
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

struct Line {
  std::u32string chars;
  int width = 0;  // pixels, trailing spaces left out
};

bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

// Lines of at most `maxWidth` pixels, broken after spaces (inside a word that is too
// long alone); explicit line breaks kept.
std::vector<Line> wrap(const std::u32string& text, FontSize& font, float maxWidth) {
  std::vector<Line> lines(1);
  auto measure = [&](const std::u32string& chars) {
    int w = 0, inked = 0;
    for (char32_t c : chars) {
      w += font.glyph(c).advance;
      // Spaces count only once something follows them, so trailing ones neither force a break nor
      // shift centred or right-aligned lines.
      if (!isSpace(c)) inked = w;
    }
    return inked;
  };
  for (char32_t c : text) {
    // Dropped so that a CR LF pair makes one line break.
    if (c == U'\r') continue;
    if (c == U'\n') {
      lines.emplace_back();
      continue;
    }
    Line& line = lines.back();
    line.chars.push_back(c);
    if (isSpace(c) || static_cast<float>(measure(line.chars)) <= maxWidth) continue;
    // Breaking here would leave an empty line and move the same character on without end.
    if (line.chars.size() == 1) continue;  // one character wider than the rectangle
    // Break after the last space, else before this character.
    std::size_t at = line.chars.find_last_of(U" \t");
    Line next;
    // Example: at 10 pixels a character and a limit of 45, "ab cd" overflows at d; "cd" moves to
    // the next line and "ab" stays, its trailing space removed.
    if (at != std::u32string::npos && at + 1 < line.chars.size()) {
      next.chars = line.chars.substr(at + 1);
      std::size_t end = line.chars.find_last_not_of(U" \t", at);
      line.chars.resize(end == std::u32string::npos ? 0 : end + 1);
    } else {
      next.chars = line.chars.substr(line.chars.size() - 1);
      line.chars.pop_back();
    }
    lines.push_back(std::move(next));
  }
  for (Line& l : lines) l.width = measure(l.chars);
  return lines;
}

}  // namespace

void Text::drawOnCanvas(CanvasPainter& painter, const RectTransform& rt) const {
  const Rect r = rt.rect();
  // Written as a negated test so that a NaN size is refused too.
  if (!(r.width > 0 && r.height > 0) || text.empty() || fontSize <= 0) return;
  const float ppu = painter.pixelsPerUnit();
  if (!(ppu > 0)) return;
  const float wanted = std::round(static_cast<float>(fontSize) * ppu);
  if (!(wanted >= 1)) return;
  // Compared as a float before the cast, since converting a value too large for int is undefined.
  const int pixels =
      wanted > FontLibrary::kMaxPixels ? FontLibrary::kMaxPixels : static_cast<int>(wanted);
  const Font* f = font.get();
  FontSize* size =
      Engine::current().service<FontLibrary>().size(f ? f->file() : Font::kDefaultFile, pixels);
  if (!size) return;

  const std::vector<Line> lines = wrap(decodeUtf8(text), *size, r.width * ppu);
  // Relies on TextAnchor listing three columns for each row: MiddleRight is 5, so column 2 and row
  // 1.
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const float rectW = r.width * ppu, rectH = r.height * ppu;
  const float blockH = static_cast<float>(lines.size()) * static_cast<float>(size->lineHeight());
  // A block taller than the rectangle gives a negative top in the middle and lower rows: 140 in
  // 100 starts at -20 when centred. Rounding keeps the lines on whole pixels from the rectangle's
  // top.
  const float top = std::round(row == 0   ? 0.0f
                               : row == 1 ? (rectH - blockH) * 0.5f
                                          : rectH - blockH);
  CanvasSource source;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const float w = static_cast<float>(line.width);
    float pen = std::round(column == 0 ? 0.0f : column == 1 ? (rectW - w) * 0.5f : rectW - w);
    const float baseline =
        top + static_cast<float>(size->ascender()) + static_cast<float>(i * size->lineHeight());
    for (char32_t c : line.chars) {
      const Glyph& g = size->glyph(c);
      // A glyph without pixels, such as a space, draws nothing but still advances the pen below.
      if (g.width > 0 && g.rows > 0) {
        // Pixels from the rectangle's top-left corner, down; then local units.
        const float x = pen + static_cast<float>(g.left);
        const float y = baseline - static_cast<float>(g.top);
        // Pixel y runs down and local y up, so the glyph's bottom row gives the low corner. With 2
        // pixels per unit, y 10 and 8 rows, the quad spans 9 to 5 units under the top edge.
        const Vector2 lo(r.xMin() + x / ppu, r.yMax() - (y + static_cast<float>(g.rows)) / ppu);
        const Vector2 hi(lo.x + static_cast<float>(g.width) / ppu,
                         lo.y + static_cast<float>(g.rows) / ppu);
        source.coverage = g.coverage.data();
        source.coverageWidth = g.width;
        source.coverageHeight = g.rows;
        source.rect = {0, 0, static_cast<float>(g.width), static_cast<float>(g.rows)};
        painter.quad(lo, hi, source, color);
      }
      pen += static_cast<float>(g.advance);
    }
  }
}

}  // namespace engine
