/*
 * Loads font files through FreeType and renders glyphs into coverage bitmaps on first use.
 * FontLibrary keeps one face per file and one FontSize per file and pixel size; FontSize::glyph()
 * then caches each character. All sizes of a file share its face, whose pixel size is mutable
 * state, so it must be set to match before glyphs or metrics are read.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"

namespace engine {

struct FontFace {
  FT_Face face = nullptr;
  int pixels = 0;  // the size last set
  ~FontFace() {
    if (face) FT_Done_Face(face);
  }
};

Ref<Font> Font::create(std::string file) {
  auto& f = Engine::current().service<RenderSystem>().make<Font>(std::move(file));
  f.setName(std::filesystem::path(f.file()).stem().string());
  return Ref<Font>(f);
}

// The entry is inserted before rendering, so a character that fails stays cached as an empty glyph
// and is not tried again.
const Glyph& FontSize::glyph(char32_t c) {
  auto found = glyphs_.find(c);
  if (found != glyphs_.end()) return found->second;
  Glyph& g = glyphs_[c];
  FT_Face f = face_->face;
  // Another size of the same file may have used the face since the last call.
  if (face_->pixels != pixels_) {
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixels_));
    face_->pixels = pixels_;
  }
  if (FT_Load_Char(f, c, FT_LOAD_RENDER) != 0) return g;  // drawn as nothing
  ++*rendered_;
  const FT_GlyphSlot slot = f->glyph;
  const FT_Bitmap& b = slot->bitmap;
  // FreeType gives 26.6 fixed point; adding 32 rounds to the nearest pixel, so 544 (8.5 pixels)
  // becomes 9.
  g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  // Other bitmap formats keep their advance but get no coverage.
  if (b.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
  g.width = static_cast<int>(b.width);
  g.rows = static_cast<int>(b.rows);
  g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
  // Flips the rows, so the first source row of three lands at 2 * width. The source steps by
  // pitch, which can exceed the width through padding.
  for (int r = 0; r < g.rows; ++r)
    std::copy_n(b.buffer + static_cast<std::ptrdiff_t>(r) * b.pitch, g.width,
                g.coverage.begin() + static_cast<std::ptrdiff_t>(g.rows - 1 - r) * g.width);
  return g;
}

FontLibrary::FontLibrary(Engine& engine) : engine_(engine) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    engine_.console().error("Font: FreeType could not start; texts are not drawn");
    return;
  }
  library_ = lib;
}

FontLibrary::~FontLibrary() {
  // Sizes point to faces, and faces must be released before the library they came from.
  sizes_.clear();
  faces_.clear();
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

FontSize* FontLibrary::size(const std::string& file, int pixels) {
  if (!library_ || pixels < 1) return nullptr;
  // Clamped before the key is made, so all larger requests share one entry.
  pixels = std::min(pixels, kMaxPixels);
  auto key = std::make_pair(file, pixels);
  if (auto it = sizes_.find(key); it != sizes_.end()) return it->second.get();

  auto faceAt = faces_.find(file);
  if (faceAt == faces_.end()) {
    std::unique_ptr<FontFace> face;
    std::optional<std::filesystem::path> path;
    if (std::filesystem::path(file).is_absolute())
      path = file;
    else
      path = engine_.service<Resources>().resolve(file);
    FT_Face f = nullptr;
    if (path && FT_New_Face(static_cast<FT_Library>(library_), path->c_str(), 0, &f) == 0) {
      face = std::make_unique<FontFace>();
      face->face = f;
    } else if (path) {  // a refused path has had its line
      engine_.console().warning("Font: cannot load \"" + file + "\"; its texts are not drawn");
    }
    // A failed load is stored as null, so the file is neither opened nor warned about again.
    faceAt = faces_.emplace(file, std::move(face)).first;
  }
  FontFace* face = faceAt->second.get();
  if (!face) return nullptr;
  // The metrics read below belong to whichever size is set on the face.
  FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixels));
  face->pixels = pixels;
  auto made = std::make_unique<FontSize>();
  made->face_ = face;
  made->pixels_ = pixels;
  const FT_Size_Metrics& m = face->face->size->metrics;
  made->ascender_ = static_cast<int>((m.ascender + 32) >> 6);
  made->lineHeight_ = std::max(1, static_cast<int>((m.height + 32) >> 6));
  made->rendered_ = &rendered_;
  return sizes_.emplace(key, std::move(made)).first->second.get();
}

}  // namespace engine
