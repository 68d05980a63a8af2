#pragma once
// Vectors: glm types under engine names, and the helpers game code expects of them.
// glm's operators apply (a + b, a * 2.0f, component-wise a * b, glm::dot, glm::cross).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

inline constexpr float kNormaliseEpsilon = 1e-5f;  // shorter vectors normalise to zero

namespace vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
}  // namespace vec3

float magnitude(const Vector2& v);  // length
float magnitude(const Vector3& v);
float sqrMagnitude(const Vector2& v);  // squared length
float sqrMagnitude(const Vector3& v);
Vector2 normalise(const Vector2& v);  // unit vector; zero at length <= 1e-5
Vector3 normalise(const Vector3& v);
float distance(const Vector2& a, const Vector2& b);  // |a - b|
float distance(const Vector3& a, const Vector3& b);
bool approxEqual(const Vector2& a, const Vector2& b);  // squared distance < 1e-10
bool approxEqual(const Vector3& a, const Vector3& b);
bool approxEqual(const Vector4& a, const Vector4& b);

Vector2 lerp(const Vector2& a, const Vector2& b, float t);  // t clamped to [0, 1]
Vector3 lerp(const Vector3& a, const Vector3& b, float t);
Vector2 lerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t);
// A step of at most maxDistance towards target, never past it.
Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance);

float angle(const Vector2& from, const Vector2& to);  // degrees in [0, 180]; 0 for a zero vector
float angle(const Vector3& from, const Vector3& to);
float signedAngle(const Vector2& from, const Vector2& to);  // degrees, counter-clockwise positive
// Negative when from x to points away from the axis.
float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

}  // namespace engine
