#include "app/Options.h"

#include <charconv>
#include <cstdlib>

namespace app {

const char* usage() {
  return "usage: surprise-eggs [options]\n"
         "  --help         show this help\n"
         "  --data DIR     data folder (default: $XDG_DATA_HOME/surprise-eggs,\n"
         "                 else ~/.local/share/surprise-eggs)\n"
         "  --seed N       seed of the random source (default 1)\n"
         "  --realtime     pace frames to the wall clock (default: virtual time, as fast as "
         "possible)\n"
         "  --seconds S    game seconds to run, then quit cleanly (default: until quit)\n"
         "  --scene NAME   open that scene instead of LoadingScene (e.g. AdSample)\n";
}

std::string defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/surprise-eggs";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/surprise-eggs";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  o.dataDir = defaultDataDir();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--data") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--data needs a folder";
        return std::nullopt;
      }
      o.dataDir = *v;
    } else if (a == "--seed") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      auto r = std::from_chars(v->data(), v->data() + v->size(), o.seed);
      if (r.ec != std::errc() || r.ptr != v->data() + v->size()) {
        error = "--seed needs a non-negative integer: " + *v;
        return std::nullopt;
      }
    } else if (a == "--seconds") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      auto r = std::from_chars(v->data(), v->data() + v->size(), o.seconds);
      if (r.ec != std::errc() || r.ptr != v->data() + v->size() || !(o.seconds >= 0)) {
        error = "--seconds needs a number of seconds >= 0: " + *v;
        return std::nullopt;
      }
    } else if (a == "--scene") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--scene needs a scene name";
        return std::nullopt;
      }
      o.scene = *v;
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
