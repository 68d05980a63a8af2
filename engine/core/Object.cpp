/*
 * Ties each object to the control block through which Refs see it end.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : control_(std::make_shared<detail::ControlBlock>()) {
  control_->target = this;
}

Object::~Object() {
  control_->target = nullptr;
  control_->releases = nullptr;
}

}  // namespace engine
