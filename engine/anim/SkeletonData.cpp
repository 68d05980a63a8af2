/*
 * Builds a skeleton's skins from their names and looks up animations and skins by a linear search
 * in which the first match wins.
 */
#include "engine/anim/SkeletonData.h"

namespace engine {

SkeletonData::SkeletonData(std::string name, std::vector<Animation> animations,
                           const std::vector<std::string>& skinNames)
    : animations(std::move(animations)) {
  setName(std::move(name));
  for (const std::string& s : skinNames) {
    auto skin = std::make_shared<Skin>(s);
    // Its own name is the entry addSkin copies into another skin; without it, adding this skin
    // would add nothing.
    skin->skins_.push_back(s);
    skins.push_back(std::move(skin));
  }
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
  for (const Animation& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

std::shared_ptr<Skin> SkeletonData::findSkin(std::string_view name) const {
  for (const auto& s : skins)
    if (s && s->name() == name) return s;
  return nullptr;
}

}  // namespace engine
