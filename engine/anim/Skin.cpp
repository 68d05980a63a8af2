#include "engine/anim/Skin.h"

#include <algorithm>

namespace engine {

void Skin::addSkin(const Skin& other) {
  // Adding a skin twice replaces its attachments with themselves: keep the first place.
  for (const std::string& s : other.skins_)
    if (std::find(skins_.begin(), skins_.end(), s) == skins_.end()) skins_.push_back(s);
}

}  // namespace engine
