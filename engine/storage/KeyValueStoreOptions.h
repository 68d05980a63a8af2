#pragma once
// Settings of the key-value store (kept apart so the engine options can hold them).

namespace engine {

struct KeyValueStoreOptions {
  enum class Sync { Off, Normal, Full, Extra };  // SQLite's synchronous levels
  Sync sync = Sync::Full;                        // Full: a commit survives power loss
};

}  // namespace engine
