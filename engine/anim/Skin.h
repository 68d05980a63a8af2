#pragma once
// Skin: a named set of attachments of a 2D skeleton. A skin of the skeleton data stands for
// its own attachments; a new skin starts empty and takes on those of the skins added to it.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void addSkin(const Skin& other);                                  // adds other's attachments
  const std::vector<std::string>& skins() const { return skins_; }  // data skins it holds, in order

 private:
  friend class SkeletonData;
  std::string name_;
  std::vector<std::string> skins_;
};

}  // namespace engine
