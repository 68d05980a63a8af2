#pragma once
// Font: a font file that texts draw with (a Text without one uses DejaVu Sans). Made by
// create(); owned by the engine (RenderSystem.h).
//
// FontLibrary (engine.service<FontLibrary>()): the faces, loaded by FreeType once per
// file, and their glyph bitmaps, rendered once per font, pixel size and character.
// A file that cannot be loaded gives no glyphs (one console line per file).
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Engine;
struct FontFace;

class Font : public Object {
 public:
  std::string_view typeName() const override { return "Font"; }
  static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // `file`: an absolute path, or a resource path inside the assets folder.
  static Ref<Font> create(std::string file);
  const std::string& file() const { return file_; }

 private:
  friend class RenderSystem;
  explicit Font(std::string file) : file_(std::move(file)) {}
  std::string file_;
};

// One character's bitmap and metrics, in pixels.
struct Glyph {
  int width = 0, rows = 0;
  int left = 0, top = 0;  // from the pen on the baseline to the bitmap's top-left corner
  int advance = 0;
  std::vector<std::uint8_t> coverage;  // width x rows, rows from the bottom
};

// A face at one pixel size, with its glyphs as they are asked for.
class FontSize {
 public:
  int pixels() const { return pixels_; }
  int ascender() const { return ascender_; }  // baseline below the line's top
  int lineHeight() const { return lineHeight_; }
  const Glyph& glyph(char32_t c);  // rendered on first use

 private:
  friend class FontLibrary;
  FontFace* face_ = nullptr;
  int pixels_ = 0, ascender_ = 0, lineHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::size_t* rendered_ = nullptr;
};

class FontLibrary {
 public:
  explicit FontLibrary(Engine& engine);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static constexpr int kMaxPixels = 512;  // larger sizes are drawn at this one

  // The face of `file` at `pixels` (1..kMaxPixels); null when the file cannot be loaded.
  FontSize* size(const std::string& file, int pixels);
  std::size_t glyphsRendered() const { return rendered_; }  // FreeType renders so far

 private:
  Engine& engine_;
  void* library_ = nullptr;                                 // FT_Library
  std::map<std::string, std::unique_ptr<FontFace>> faces_;  // null entry: failed to load
  std::map<std::pair<std::string, int>, std::unique_ptr<FontSize>> sizes_;
  std::size_t rendered_ = 0;
};

}  // namespace engine
