/*
 * Turns command-line words into an Options value, starting from the defaults and going left to
 * right. The first wrong word ends the parse with a message and no options; an option given twice
 * keeps its last value. Numbers must use up their whole text, and range checks sit beside each
 * read, so later code gets values already within the stated limits.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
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
         "  --seconds S    seconds to run (unscaled time since start-up), then quit cleanly\n"
         "                 (default: until the game quits or SIGINT or SIGTERM arrives)\n"
         "  --network M    local (default: the program answers every address itself on\n"
         "                 127.0.0.1), real (the real addresses) or off (no network)\n"
         "  --frames DIR   write the screen as PNG into DIR: a frame every --frame-every\n"
         "                 seconds and one at quit, named by frame number\n"
         "  --frame-every S  seconds between written frames (unscaled time, default 1)\n"
         "  --screen WxH   screen size in pixels, each side 16..8192 (default 1080x1920)\n"
         "  --eggs N       the scripted player plays N passes of the loop, then quits\n"
         "  --scene NAME   open that scene instead of LoadingScene (e.g. AdSample)\n"
         "  --verbose      print the SDK stand-ins' lines too (always in DATA/sdk.jsonl),\n"
         "                 and long lines whole\n";
}

std::string defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset, here and for HOME below.
  if (xdg && *xdg) return std::string(xdg) + "/surprise-eggs";
  const char* home = std::getenv("HOME");
  // With HOME=/home/u this gives /home/u/.local/share/surprise-eggs; without a HOME the path
  // starts at the current folder.
  return std::string(home && *home ? home : ".") + "/.local/share/surprise-eggs";
}

namespace {

// "WxH", each side a whole number in 16..8192.
bool parseScreen(const std::string& v, int& width, int& height) {
  const std::size_t x = v.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  const char* end = v.data() + v.size();
  auto rw = std::from_chars(v.data(), v.data() + x, w);
  auto rh = std::from_chars(v.data() + x + 1, end, h);
  // from_chars stops without an error at the first character that does not fit, so the end
  // pointers are compared too: "80ax600" stops at the a, and "800x600x2" at the second x.
  if (rw.ec != std::errc() || rw.ptr != v.data() + x || rh.ec != std::errc() || rh.ptr != end)
    return false;
  if (w < 16 || w > 8192 || h < 16 || h > 8192) return false;
  // The outputs are set only after both sides pass, so a refused text leaves the caller's size
  // untouched.
  width = w, height = h;
  return true;
}

}  // namespace

// args must not hold the program's own name, as the first element is already read as an option. An
// empty list gives the defaults.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  o.dataDir = defaultDataDir();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Fetches the word after the current option and moves i onto it, so the loop does not read it
    // again as an option. On null, error is already filled in and the caller just returns.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      // Only a leading "--" marks an option, so "-5" gets through to the number check of the
      // option that asked for it.
      if (args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs a value, not the option " + args[i + 1];
        return nullptr;
      }
      return &args[++i];
    };
    // Parsing goes on after a help request, so a wrong option later in the line still gives an
    // error.
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--verbose") {
      o.verbose = true;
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
      // "12x" fails because reading stops at the x, "-5" because the type is unsigned and takes no
      // minus sign, and a number too large for 64 bits because ec reports the overflow.
      if (r.ec != std::errc() || r.ptr != v->data() + v->size()) {
        error = "--seed needs a non-negative integer: " + *v;
        return std::nullopt;
      }
    } else if (a == "--seconds") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      auto r = std::from_chars(v->data(), v->data() + v->size(), o.seconds);
      // Written as !(x >= 0) because from_chars accepts "nan", for which x < 0 would be false and
      // let it pass.
      if (r.ec != std::errc() || r.ptr != v->data() + v->size() || !(o.seconds >= 0)) {
        error = "--seconds needs a number of seconds >= 0: " + *v;
        return std::nullopt;
      }
    } else if (a == "--eggs") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      auto r = std::from_chars(v->data(), v->data() + v->size(), o.eggs);
      // Zero is refused because in Options it stands for having no scripted player.
      if (r.ec != std::errc() || r.ptr != v->data() + v->size() || o.eggs < 1) {
        error = "--eggs needs a number of passes >= 1: " + *v;
        return std::nullopt;
      }
    } else if (a == "--scene") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // An empty name would read as the default scene, so it is refused rather than silently
      // ignored.
      if (v->empty()) {
        error = "--scene needs a scene name";
        return std::nullopt;
      }
      o.scene = *v;
    } else if (a == "--frames") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // An empty framesDir means that no frames are written, so an empty value here would turn the
      // option off unnoticed.
      if (v->empty()) {
        error = "--frames needs a folder";
        return std::nullopt;
      }
      o.framesDir = *v;
    } else if (a == "--frame-every") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      auto r = std::from_chars(v->data(), v->data() + v->size(), o.frameEvery);
      // The step must be above zero: FrameWriter::afterFrame adds it until the due time passes the
      // game time, and with 0 that loop would never end. The negated test also catches NaN, and
      // isfinite refuses "inf".
      if (r.ec != std::errc() || r.ptr != v->data() + v->size() || !(o.frameEvery > 0) ||
          !std::isfinite(o.frameEvery)) {
        error = "--frame-every needs a number of seconds > 0: " + *v;
        return std::nullopt;
      }
    } else if (a == "--screen") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (!parseScreen(*v, o.screenWidth, o.screenHeight)) {
        error = "--screen needs WxH with each side 16..8192: " + *v;
        return std::nullopt;
      }
    } else if (a == "--network") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // The match is exact and in lower case, so "Local" is refused.
      auto mode = networkModeFromName(*v);
      if (!mode) {
        error = "--network needs local, real or off: " + *v;
        return std::nullopt;
      }
      o.network = *mode;
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
