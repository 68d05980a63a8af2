/*
 * Turns a parameter value into text by testing for each type it can hold; none matches no test and
 * gives empty text.
 */
#include "game/kit/core/ParamValue.h"

#include "engine/math/NumberText.h"

namespace game {

std::string ParamValue::text() const {
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  if (auto* n = std::get_if<std::int64_t>(&v_)) return std::to_string(*n);
  if (auto* d = std::get_if<double>(&v_)) return engine::formatFloat(*d);
  if (auto* b = std::get_if<bool>(&v_)) return *b ? "True" : "False";
  return "";
}

}  // namespace game
