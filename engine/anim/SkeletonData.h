#pragma once
// SkeletonData: the asset behind a 2D skeletal animation: its animations (name, duration)
// and its named skins. Shared data: held by std::shared_ptr (never by Ref) by every
// component that shows the skeleton, alive while held (see Ref.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skin.h"
#include "engine/core/Object.h"

namespace engine {

class SkeletonData : public Object {
 public:
  struct Animation {
    std::string name;
    float duration = 0;  // seconds
  };

  SkeletonData(std::string name, std::vector<Animation> animations,
               const std::vector<std::string>& skinNames);
  std::string_view typeName() const override { return "SkeletonData"; }

  std::vector<Animation> animations;
  std::vector<std::shared_ptr<Skin>> skins;  // in the data's order

  const Animation* findAnimation(std::string_view name) const;  // null when absent
  std::shared_ptr<Skin> findSkin(std::string_view name) const;  // null when absent
};

}  // namespace engine
