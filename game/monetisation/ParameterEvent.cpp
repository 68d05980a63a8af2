/*
 * Each constructor stores its value and raises the matching flag, leaving the other flags false.
 * Readers must go by the flags, since an unset number holds -1, which is also a possible value.
 */
#include "game/monetisation/ParameterEvent.h"

#include <utility>

namespace game {

ParameterEvent::ParameterEvent(std::string key, std::string valueString)
    : key(std::move(key)), string_value(std::move(valueString)), is_string_value(true) {}

ParameterEvent::ParameterEvent(std::string key, std::int32_t valueInt)
    : key(std::move(key)), int_value(valueInt), is_int_value(true) {}

// Needs a real float: 0.5f selects this overload, while the double 0.5 converts equally well to
// the integer one and does not compile.
ParameterEvent::ParameterEvent(std::string key, float valueFloat)
    : key(std::move(key)), float_value(valueFloat), is_float_value(true) {}

ParameterEvent::ParameterEvent(std::string key, std::vector<glm::ivec3> vector3Ints)
    : key(std::move(key)), vector3Ints_value(std::move(vector3Ints)), is_vector3Ints_value(true) {}

ParameterEvent::ParameterEvent(std::string key, const engine::Vector3& vector3)
    : key(std::move(key)), vector3_value(vector3), is_vector3_value(true) {}

ParameterEvent::ParameterEvent(std::string key, engine::Ref<engine::Transform> valueTransform)
    : key(std::move(key)), transform_value(std::move(valueTransform)), is_transform_value(true) {}

// With several flags raised, the reader's order decides: FirebaseAnalytist::textParameters takes
// the integer first.
ParameterEvent::ParameterEvent(std::string key, std::int32_t valueInt, float valueFloat,
                               std::string valueString, engine::Ref<engine::Transform> transform)
    : key(std::move(key)),
      string_value(std::move(valueString)),
      int_value(valueInt),
      float_value(valueFloat),
      transform_value(std::move(transform)),
      is_int_value(true),
      is_float_value(true),
      is_string_value(true),
      is_transform_value(true) {}

}  // namespace game
