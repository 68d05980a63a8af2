#pragma once
// The one seedable random source. Tests can script the next draws and count them.
#include <cstdint>
#include <deque>
#include <string>

#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
  void setSeed(std::uint64_t seed);

  float value();                      // uniform in [0, 1]
  float range(float min, float max);  // uniform in [min, max]
  int range(int min, int max);        // uniform in [min, max); min when max <= min
  glm::vec3 onUnitSphere();           // a point on the unit sphere
  std::string guid();                 // lower-case 8-4-4-4-12

  // The next draws return these values as they are (an int draw truncates), in order.
  void script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
  void scriptValue(double v) { scripted_.push_back(v); }
  std::size_t scriptedLeft() const { return scripted_.size(); }
  std::uint64_t draws() const { return draws_; }

 private:
  std::uint64_t next();  // xoshiro256**
  double unit();         // [0, 1)
  bool takeScripted(double& out);

  std::uint64_t s_[4] = {};
  std::deque<double> scripted_;
  std::uint64_t draws_ = 0;
};

}  // namespace engine
