#pragma once
// PaintableTexture: the paint of one texture slot of the material of its object's renderer.
//
// Activation (on enable, or activate()) reads the slot of the renderer's own material
// (Renderer::material(), a per-renderer copy) as the original: its drawn pixels, scaled
// to width x height (nearest pixel), or white when the slot is empty. The paint texture
// starts as that copy and takes the original's place in the slot, so the renderer shows
// the paint. Deactivation puts the original back and drops the paint; deactivate() and
// activate() again therefore rebuild from the material as it is then, without the stamps.
//
// The paint texture shows the original, the permanent stamps in the order they were
// made, then the previews (see PaintSystem.h for how long a preview shows). upload()
// redraws and uploads only the texels that changed since the last one (the rectangles of
// the stamps made and of the previews that came or went).
// Painters reach it through a PaintableMesh on the same object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/paint/PaintStamp.h"
#include "engine/render/Material.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PaintableTexture : public Component {
  ENGINE_TYPE(PaintableTexture, Component)

 public:
  // Set before activation.
  std::string slot = "_MainTex";  // the material's texture property
  int width = 256;                // of the paint texture, 1 to 8192
  int height = 256;

  // Paint state.
  void activate();    // builds the paint from the current material; no-op when activated
  void deactivate();  // the original back in the slot; the paint is dropped
  bool activated() const { return activated_; }
  void reset();  // back to the original: every stamp and preview goes

  // What it shows.
  Ref<Texture2D> texture() const { return paint_; }    // the paint texture; none when inactive
  Ref<Texture> original() const { return original_; }  // what the slot held; may be none
  int stampCount() const { return stampCount_; }       // permanent stamps since (re)build
  bool previewShowing() const { return !previews_.empty(); }

  // Painters (through PaintSystem); upload() makes the changes visible.
  void paint(std::uint64_t painter, const PaintStamp& stamp, const StampPlacement& placement,
             bool preview);
  bool dropPreviews(std::uint64_t painter);  // true when one went
  bool dropAllPreviews();
  void upload();

  // Hooks.
  void onEnable() override { activate(); }
  void onDisable() override { deactivate(); }

 private:
  struct Preview {
    std::uint64_t painter;
    PaintStamp stamp;
    StampPlacement placement;
    TexelRect rect;
  };
  void touch(const TexelRect& r) { dirty_ = dirty_.unite(r); }

  bool activated_ = false;
  Ref<Material> material_;
  Ref<Texture> original_;
  Ref<Texture2D> paint_;
  PixelBuffer base_;     // the original, at the paint size
  PixelBuffer painted_;  // base_ and the permanent stamps
  PixelBuffer shown_;    // painted_ and the previews, as last uploaded
  TexelRect dirty_;      // what upload() must redraw
  std::vector<Preview> previews_;
  int stampCount_ = 0;
};

}  // namespace engine
