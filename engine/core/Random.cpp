/*
 * Produces random numbers, directions and ids from one 256-bit state filled from a single seed, so
 * equal seeds give equal sequences. value and range first ask takeScripted for a queued result;
 * onUnitSphere and guid go straight to the generator and leave the queue alone. Reseeding changes
 * neither the queue nor the draw count.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::setSeed(std::uint64_t seed) {
  // splitmix advances seed through its reference, so the four words differ and cannot all be zero,
  // a state next() would never leave.
  for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::unit() {
  return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

bool Random::takeScripted(double& out) {
  // Counts the draw whether or not a scripted value is left.
  ++draws_;
  if (scripted_.empty()) return false;
  out = scripted_.front();
  scripted_.pop_front();
  return true;
}

float Random::value() {
  double v;
  if (takeScripted(v)) return static_cast<float>(v);
  // 24 random bits over 2^24 - 1, so both 0 and 1 can come up.
  return static_cast<float>(static_cast<double>(next() >> 40) /
                            static_cast<double>((1u << 24) - 1));
}

float Random::range(float min, float max) {
  double v;
  if (takeScripted(v)) return static_cast<float>(v);
  double u = static_cast<double>(next() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

int Random::range(int min, int max) {
  double v;
  if (takeScripted(v)) return static_cast<int>(v);
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow an int, as from -2000000000 to 2000000000.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

glm::vec3 Random::onUnitSphere() {
  double z = 2 * unit() - 1;
  double a = 2 * M_PI * unit();
  double r = std::sqrt(1 - z * z);
  ++draws_;
  return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)),
          static_cast<float>(z)};
}

std::string Random::guid() {
  ++draws_;
  std::uint64_t hi = next(), lo = next();
  // Version 4, variant 1.
  hi = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
  // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
  lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
  char buf[37];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xffff), static_cast<unsigned>(hi & 0xffff),
                static_cast<unsigned>(lo >> 48),
                static_cast<unsigned long long>(lo & 0xffffffffffffULL));
  return buf;
}

}  // namespace engine
