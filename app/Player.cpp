#include "app/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "sdk/admob/AdSimulator.h"
#include "sdk/max/MaxSimulator.h"

namespace app {

namespace {

using engine::Vector2;
using Stage = Player::Stage;
using Kind = Seen::Kind;

constexpr int kTapFrames = 2;      // held this long, as a finger does
constexpr int kPickUpFrames = 30;  // a part is lifted before it follows the finger
constexpr int kGlideFrames = 14;
constexpr int kSettleFrames = 30;  // after a gesture, before the next look

std::string format(double v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// The theme of an egg template "Egg_<theme>".
std::string themeOf(const std::string& owner) {
  return owner.rfind("Egg_", 0) == 0 ? owner.substr(4) : owner;
}

bool near(Vector2 a, Vector2 b, float within) {
  return glm::length(a - b) < within;
}

// A button that closes what is on top, by its text, as a person reads it.
bool isCloseButton(const Seen& e) {
  static const char* const kTexts[] = {"X", "Close", "No thanks", "Later", "Not now", "Skip"};
  return std::any_of(std::begin(kTexts), std::end(kTexts),
                     [&](const char* t) { return e.text == t; });
}

}  // namespace

const char* Player::stageName(Stage s) {
  switch (s) {
    case Stage::None:
      return "none";
    case Stage::Home:
      return "home";
    case Stage::Gacha:
      return "gacha";
    case Stage::Choice:
      return "choice";
    case Stage::Opening:
      return "opening";
    case Stage::Assembly:
      return "assembly";
    case Stage::Stickers:
      return "stickers";
    case Stage::Shelf:
      return "shelf";
  }
  return "?";
}

Player::Player(engine::Engine& engine, PlayerOptions options)
    : engine_(engine), options_(options) {}

// Gestures -------------------------------------------------------------------------------

void Player::tap(Vector2 at) {
  steps_.push_back({Step::Down, at, 0});
  steps_.push_back({Step::Wait, at, kTapFrames});
  steps_.push_back({Step::Up, at, 0});
  wait(kSettleFrames);
}

void Player::drag(Vector2 from, Vector2 to, int frames, int holdFrames) {
  steps_.push_back({Step::Down, from, 0});
  if (holdFrames > 0) steps_.push_back({Step::Wait, from, holdFrames});
  for (int i = 1; i <= frames; ++i)
    steps_.push_back({Step::Glide, from + (to - from) * (static_cast<float>(i) / frames), 0});
  steps_.push_back({Step::Wait, to, 2});
  steps_.push_back({Step::Up, to, 0});
  wait(kSettleFrames);
}

void Player::wait(int frames) {
  if (frames > 0) steps_.push_back({Step::Wait, pointer_, frames});
}

void Player::runStep() {
  Step& s = steps_.front();
  auto& input = engine_.input();
  switch (s.kind) {
    case Step::Down:
      input.pointerDown(s.at);
      pointer_ = s.at;
      break;
    case Step::Glide:
      input.pointerMove(s.at);
      pointer_ = s.at;
      break;
    case Step::Up:
      input.pointerUp();
      break;
    case Step::Wait:
      if (--s.frames > 0) return;
      break;
  }
  steps_.pop_front();
}

// Looking and deciding ------------------------------------------------------------------

void Player::beforeFrame() {
  if (done()) return;
  countAds();
  if (!steps_.empty()) {
    runStep();
    return;
  }
  if (++sinceLook_ < options_.lookEveryFrames) return;
  sinceLook_ = 0;
  const Screen screen = Screen::look(engine_);
  readCoins(screen);
  if (screen.label("DuplicateHeroPos")) duplicate_ = true;
  decide(screen);
  if (!stalled_ && engine_.time().gameTime - stageAt_ >= options_.stallSeconds) stall(screen);
}

bool Player::tried(const std::string& what, int times) const {
  auto it = tries_.find(what);
  return it != tries_.end() && it->second >= times;
}

void Player::decide(const Screen& screen) {
  for (const Move& m : moves()) {
    const std::size_t before = steps_.size();
    if (!m.play(*this, screen)) continue;
    if (m.stage != Stage::None) reach(m.stage, screen);
    if (steps_.size() != before) {
      if (++tries_[m.name] == 1) triedOrder_.push_back(m.name);
    }
    return;
  }
}

void Player::reach(Stage stage, const Screen&) {
  if (stage == stage_) return;
  // Leaving the shelf for the next egg ends the pass.
  if (shelving_ && (stage == Stage::Choice || stage == Stage::Home || stage == Stage::Gacha))
    endPass();
  stage_ = stage;
  stageAt_ = engine_.time().gameTime;
  tries_.clear();
  triedOrder_.clear();
}

void Player::endPass() {
  shelving_ = false;
  ++passes_;
  if (!duplicate_) ++shelved_;
  const double now = engine_.time().gameTime;
  engine_.console().info("pass " + std::to_string(passes_) + ": theme " +
                         (theme_.empty() ? "?" : theme_) + ", hero " +
                         (hero_.empty() ? "?" : hero_) + ", " + (duplicate_ ? "duplicate" : "new") +
                         ", coins " + coins_ + ", " + format(now - passStartAt_, 1) + " game s");
  passStartAt_ = now;
  theme_.clear(), hero_.clear();
  duplicate_ = false;
  if (options_.passes > 0 && passes_ >= options_.passes) done_ = true;
}

void Player::readCoins(const Screen& screen) {
  if (const Seen* c = screen.label("CashPos")) coins_ = c->text;
}

// Full-screen ads as the stand-ins put them on the screen.
void Player::countAds() {
  fullScreenAds_ = engine_.service<sdk::max::MaxSimulator>().fullScreenShown() +
                   engine_.service<sdk::admob::AdSimulator>().fullScreenShown();
}

void Player::stall(const Screen& screen) {
  stalled_ = true;
  std::string what;
  for (const std::string& name : triedOrder_)
    what += (what.empty() ? "" : ", ") + name + " x" + std::to_string(tries_[name]);
  engine_.console().error("stalled: pass " + std::to_string(passes_ + 1) + " at " +
                          stageName(stage_) + " for " + format(options_.stallSeconds, 0) +
                          " game s; the screen shows " + screen.describe() + "; tried [" +
                          (what.empty() ? "nothing" : what) + "]");
}

std::string Player::summary(double cpuSeconds) const {
  return "summary: " + std::to_string(passes_) + " passes, " + std::to_string(shelved_) +
         " heroes shelved, coins " + coins_ + ", " + std::to_string(fullScreenAds_) +
         " full-screen ads, " + format(cpuSeconds, 2) + " CPU s, " +
         format(engine_.time().gameTime, 1) + " game s";
}

// The table ------------------------------------------------------------------------------

const std::vector<Player::Move>& Player::openingMoves() {
  // Keyed by what the opening shows; the egg that reveals its hero at once shows none.
  static const std::vector<Move> kMoves = {};
  return kMoves;
}

const std::vector<Player::Move>& Player::moves() {
  static const std::vector<Move> kMoves = {
      // Popups on the way.
      {"decline the epic offer", Stage::None,
       [](Player& p, const Screen& s) {
         const Seen* close = s.button("ButtonCloseEpic");
         if (!close) return false;
         p.tap(close->centre);
         return true;
       }},
      {"close the egg offer", Stage::None,
       [](Player& p, const Screen& s) {
         const Seen* close = s.button("ButtonCloseGetNewEgg");
         if (!close) return false;
         // Claim a free egg when one is offered, else close.
         if (const Seen* claim = s.button("ButtonClaimNewEgg"); claim && !p.tried("claim", 1)) {
           ++p.tries_["claim"];
           p.tap(claim->centre);
         } else {
           p.tap(close->centre);
         }
         return true;
       }},
      {"close the unlock popup", Stage::Shelf,
       [](Player& p, const Screen& s) {
         const Seen* ok = s.button("ButtonCloseUnlockEgg");
         if (!ok) return false;
         p.tap(ok->centre);
         return true;
       }},
      {"shelve the hero", Stage::Shelf,
       [](Player& p, const Screen& s) {
         const Seen* shelve = s.button("ButtonShelvesAfterDone");
         if (!shelve) return false;
         p.tap(shelve->centre);
         return true;
       }},
      // Stickers: paste an unlocked one on the hero, then done. With every sticker locked,
      // a press on a lock asks for a video once; without a reward, done.
      {"paste a sticker", Stage::Stickers,
       [](Player& p, const Screen& s) {
         const auto slots = s.under("StickerIconList/StickerSlot", Kind::Button);
         const Seen* done = s.button("ButtonDoneSticker");
         if (slots.empty() && !done) return false;
         const auto locks = s.under("/Lock", Kind::Button);
         // The hero stands where the heroes stand.
         const auto hero = s.under("/CharacterPos/", Kind::Thing);
         const Seen* target = hero.empty() ? nullptr : hero.front();
         if (target && p.hero_.empty()) p.hero_ = target->owner;
         if (done && p.tried("paste a sticker", 1)) {
           p.shelving_ = true;
           p.tap(done->centre);
           return true;
         }
         if (!p.tried("paste a sticker", 3) && target) {
           for (const Seen* slot : slots) {
             if (slot->name != "StickerSlot") continue;
             const bool locked = std::any_of(locks.begin(), locks.end(), [&](const Seen* l) {
               return near(l->centre, slot->centre, 4.0f);
             });
             if (locked) continue;
             p.drag(slot->centre, target->centre, kGlideFrames);
             return true;
           }
         }
         if (!done) {
           if (locks.empty() || p.tried("unlock a sticker", 1)) return true;  // wait for done
           ++p.tries_["unlock a sticker"];
           p.tap(locks.front()->centre);
           return true;
         }
         p.shelving_ = true;
         p.tap(done->centre);
         return true;
       }},
      // Assembly: carry each loose part onto the hero.
      {"carry a part", Stage::Assembly,
       [](Player& p, const Screen& s) {
         const Seen* merge = s.thing("PartMergePos");
         const auto parts = s.under("PartListDrag/", Kind::Thing);
         if (!merge || parts.empty()) return false;
         // The hero shows as the outline of its parts.
         for (const Seen* ghost : s.under("/PartList_Transparent/", Kind::Thing))
           if (p.hero_.empty()) p.hero_ = ghost->owner;
         for (const Seen* part : parts) {
           if (merge->rect.contains(part->centre)) continue;  // on the hero already
           p.drag(part->centre, merge->centre, kGlideFrames, kPickUpFrames);
           return true;
         }
         return true;  // every part is on: the hero completes by itself
       }},
      // The egg's opening, by what its tool shows.
      {"open the egg", Stage::Opening,
       [](Player& p, const Screen& s) {
         for (const Move& m : openingMoves())
           if (m.play(p, s)) return true;
         return false;
       }},
      // The choice: drag an egg into the circle, then choose it.
      {"choose the egg", Stage::Choice,
       [](Player& p, const Screen& s) {
         const Seen* choose = s.button("ButtonChooseEgg");
         if (!choose) return false;
         p.tap(choose->centre);
         return true;
       }},
      {"drag an egg into the circle", Stage::Choice,
       [](Player& p, const Screen& s) {
         const Seen* circle = s.thing("CircleEggChoose");
         if (!circle || !s.label("TextChooseEgg")) return false;
         for (const Seen* egg : s.things("Egg_")) {
           if (circle->rect.contains(egg->centre)) return true;  // placed: choose comes
           p.theme_ = themeOf(egg->owner);
           p.drag(egg->centre, circle->centre, kGlideFrames);
           return true;
         }
         return true;
       }},
      // The machine blows and dispenses by itself.
      {"watch the machine", Stage::Gacha,
       [](Player&, const Screen& s) {
         return s.thing("GachaMachine") != nullptr && !s.label("TextChooseEgg");
       }},
      {"play from home", Stage::Home,
       [](Player& p, const Screen& s) {
         const Seen* play = s.button("ButtonGoGachaBox");
         if (!play) return false;
         p.tap(play->centre);
         return true;
       }},
      // The rate prompt: the last star, then its button.
      {"answer the rate prompt", Stage::None,
       [](Player& p, const Screen& s) {
         const auto buttons = s.under("/RatePanel/", Kind::Button);
         if (buttons.empty()) return false;
         for (const Seen* b : buttons)
           if (isCloseButton(*b)) {
             p.tap(b->centre);
             return true;
           }
         p.tap(buttons.back()->centre);
         return true;
       }},
      // Anything else that offers only a way out.
      {"close a popup", Stage::None,
       [](Player& p, const Screen& s) {
         for (const Seen& e : s.seen)
           if (e.kind == Kind::Button && isCloseButton(e)) {
             p.tap(e.centre);
             return true;
           }
         return false;
       }},
  };
  return kMoves;
}

}  // namespace app
