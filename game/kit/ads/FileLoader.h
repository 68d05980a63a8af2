#pragma once
// Downloads one text file (the external waterfall order) in a sequence.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class FileLoader : public engine::Component {
  ENGINE_TYPE(FileLoader, engine::Component)

 public:
  // One GET of `url`; only a successful download is kept. A failure writes
  // "Could not download config file <error>" when `debug` is on.
  engine::Sequence LoadFile(std::string url, bool debug);
  const std::optional<std::string>& GetResult() const { return result; }

  std::optional<std::string> result;  // none until a download succeeded
};

}  // namespace game
