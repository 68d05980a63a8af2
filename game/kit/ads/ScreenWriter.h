#pragma once
// An on-screen writer for debug lines; writes nothing.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"

namespace game {

class ScreenWriter : public engine::Component {
  ENGINE_TYPE(ScreenWriter, engine::Component)

 public:
  static inline engine::PerEngine<std::string> message;
  static inline engine::PerEngine<engine::Ref<ScreenWriter>> instance;

  static void Write(std::string_view) {}
  void onGUI() override {}
};

}  // namespace game
