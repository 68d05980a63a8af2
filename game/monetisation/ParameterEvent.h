#pragma once
// One analytics event parameter: a key and one typed value, with a flag per value kind
// telling which value is meant. Fields a constructor does not set keep their defaults.
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

struct ParameterEvent {
  std::string key;
  std::string string_value;
  std::int32_t int_value = -1;
  float float_value = -1;
  std::vector<glm::ivec3> vector3Ints_value;
  engine::Vector3 vector3_value{0, 0, 0};
  bool bool_value = false;
  engine::Ref<engine::Transform> transform_value;
  bool is_int_value = false;
  bool is_float_value = false;
  bool is_string_value = false;
  bool is_vector3Ints_value = false;
  bool is_vector3_value = false;
  bool is_bool_value = false;
  bool is_transform_value = false;

  ParameterEvent() = default;
  ParameterEvent(std::string key, std::string valueString);
  ParameterEvent(std::string key, std::int32_t valueInt);
  ParameterEvent(std::string key, float valueFloat);
  ParameterEvent(std::string key, std::vector<glm::ivec3> vector3Ints);
  ParameterEvent(std::string key, const engine::Vector3& vector3);
  // Only a real bool: a text literal or a pointer must not turn into a true/false value.
  template <std::same_as<bool> Bool>
  ParameterEvent(std::string key, Bool valueBool)
      : key(std::move(key)), bool_value(valueBool), is_bool_value(true) {}
  ParameterEvent(std::string key, engine::Ref<engine::Transform> valueTransform);
  // Integer, decimal, text and transform at once, with their four flags.
  ParameterEvent(std::string key, std::int32_t valueInt, float valueFloat, std::string valueString,
                 engine::Ref<engine::Transform> transform);
};

}  // namespace game
