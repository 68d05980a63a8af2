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
constexpr int kSettleFrames = 30;       // after a gesture, before the next look
constexpr float kSteadyPx = 2.0f;       // a thing that moved less between two looks stands still
constexpr int kHoldFrames = 180;        // a press held this long opens what a hold opens
constexpr int kTapsPerSeries = 4;       // taps in one go on what asks for fast taps
constexpr float kHandShownPx = 40.0f;   // a hint hand that moved less showed no drag
constexpr float kDragPast = 0.1f;       // a drag goes this much further than the hand went
constexpr int kHandPatienceLooks = 12;  // looks without the hand before the drag again
constexpr int kSwipeFrames = 15;
constexpr int kSwipeSettleFrames = 4;
constexpr double kRewardWaitSeconds = 40;  // past a rewarded video's longest time on screen
constexpr float kPlacedWithin = 0.1f;      // of the circle's width, off its middle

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

// An egg put into the choice circle stands over its middle; one of the tray's can lie
// across the circle's edge.
bool inCircle(const Seen& circle, const Seen& egg) {
  return circle.rect.contains(egg.centre) &&
         std::abs(egg.centre.x - circle.centre.x) < circle.rect.width * kPlacedWithin;
}

// A button that closes what is on top, by its text, as a person reads it.
bool isCloseButton(const Seen& e) {
  static const char* const kTexts[] = {"X",       "Close", "No thanks", "Later",
                                       "Not now", "Skip",  "Retry"};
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

void Player::drag(Vector2 from, Vector2 to, int frames, int holdFrames, int settleFrames) {
  steps_.push_back({Step::Down, from, 0});
  if (holdFrames > 0) steps_.push_back({Step::Wait, from, holdFrames});
  for (int i = 1; i <= frames; ++i)
    steps_.push_back({Step::Glide, from + (to - from) * (static_cast<float>(i) / frames), 0});
  steps_.push_back({Step::Wait, to, 2});
  steps_.push_back({Step::Up, to, 0});
  wait(settleFrames < 0 ? kSettleFrames : settleFrames);
}

void Player::hold(Vector2 at, int frames) {
  steps_.push_back({Step::Down, at, 0});
  steps_.push_back({Step::Wait, at, frames});
  steps_.push_back({Step::Up, at, 0});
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
  readScreen(screen);
  decide(screen);
  lastRects_.clear();
  for (const Seen& e : screen.seen)
    if (e.kind == Seen::Kind::Thing) lastRects_.emplace_back(e.object.get(), e.rect);
  if (!stalled_ && engine_.time().gameTime - stageAt_ >= options_.stallSeconds) stall(screen);
}

bool Player::steady(const Seen& thing) const {
  for (const auto& [object, rect] : lastRects_)
    if (object == thing.object.get())
      return std::abs(rect.x - thing.rect.x) < kSteadyPx &&
             std::abs(rect.y - thing.rect.y) < kSteadyPx &&
             std::abs(rect.width - thing.rect.width) < kSteadyPx &&
             std::abs(rect.height - thing.rect.height) < kSteadyPx;
  return false;
}

void Player::readScreen(const Screen& screen) {
  readCoins(screen);
  if (screen.label("DuplicateHeroPos")) duplicate_ = true;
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
  // A hero "<theme>_<name>" shows the theme of the egg it came from; the choice's egg can
  // be another one when a new theme's eggs arrive as it is made.
  if (const auto cut = hero_.find('_'); cut != std::string::npos && cut > 0)
    theme_ = hero_.substr(0, cut);
  engine_.console().info("pass " + std::to_string(passes_) + ": theme " +
                         (theme_.empty() ? "?" : theme_) + ", hero " +
                         (hero_.empty() ? "?" : hero_) + ", " + (duplicate_ ? "duplicate" : "new") +
                         ", coins " + coins_ + ", " + format(now - passStartAt_, 1) + " game s");
  passStartAt_ = now;
  theme_.clear(), hero_.clear();
  duplicate_ = false;
  handSeen_ = dragKnown_ = false;
  tapped_.clear();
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
  // Keyed by what the opening's tool shows; each waits (true, no gesture) while its sight
  // is up but not yet to be touched.
  static const std::vector<Move> kMoves = {
      // A drag area: watch the hint's hand glide, then drag the way it went.
      {"drag as the hand shows", Stage::Opening,
       [](Player& p, const Screen& s) {
         if (s.under("/DragProcess_", Kind::Button).empty()) {
           p.handSeen_ = p.dragKnown_ = false;
           return false;
         }
         if (const Seen* hand = s.picture("HintHand")) {
           if (!p.handSeen_) p.handFrom_ = hand->centre;
           p.handSeen_ = true;
           p.handTo_ = hand->centre;
           p.handAbsentLooks_ = 0;
           return true;
         }
         if (p.handSeen_) {
           p.handSeen_ = false;
           if (near(p.handFrom_, p.handTo_, kHandShownPx)) return true;
           p.dragKnown_ = true;
           p.dragFrom_ = p.handFrom_;
           p.dragTo_ = p.handTo_ + (p.handTo_ - p.handFrom_) * kDragPast;
         } else if (!p.dragKnown_ || ++p.handAbsentLooks_ < kHandPatienceLooks) {
           return true;  // the hand comes back, or shows no more once a drag has begun
         }
         // A drag begun hides the hand for good: the one it showed, again.
         p.handAbsentLooks_ = 0;
         p.drag(p.dragFrom_, p.dragTo_, kGlideFrames);
         return true;
       }},
      // A hold area over the egg: press and hold; longer each time it is still there.
      {"hold the egg", Stage::Opening,
       [](Player& p, const Screen& s) {
         for (const Seen& e : s.seen) {
           if (e.kind != Kind::Button || e.name.rfind("HoldArea", 0) != 0) continue;
           const int held = p.tries_["hold the egg"]++;
           p.hold(e.centre, kHoldFrames * (1 + std::min(held, 3)));
           return true;
         }
         return false;
       }},
      // Tap buttons: the first in their order as they show.
      {"tap the steps", Stage::Opening,
       [](Player& p, const Screen& s) {
         const Seen* first = nullptr;
         for (const Seen& e : s.seen)
           if (e.kind == Kind::Button && e.name.rfind("ButtonStep", 0) == 0 &&
               (!first || e.name < first->name))
             first = &e;
         if (!first) return false;
         p.tap(first->centre);
         return true;
       }},
      // The knife over the ring of parts: swipe sideways across the screen.
      {"swipe the knife", Stage::Opening,
       [](Player& p, const Screen& s) {
         if (!s.thing("KnifeObject") || s.under("EggStep_2_Rotate/Part_", Kind::Thing).empty())
           return false;
         const Vector2 size(static_cast<float>(s.width), static_cast<float>(s.height));
         p.drag({size.x * 0.2f, size.y * 0.5f}, {size.x * 0.8f, size.y * 0.5f}, kSwipeFrames, 0,
                kSwipeSettleFrames);
         return true;
       }},
      // The egg that asks for fast taps (the bat): four in a row, half a second apart. Its
      // hit area stays over the egg once the shell is off: the knife comes first.
      {"tap fast", Stage::Opening,
       [](Player& p, const Screen& s) {
         const Seen* egg = s.button("ButtonTap");
         if (!egg) return false;
         for (int i = 0; i < kTapsPerSeries; ++i) p.tap(egg->centre);
         return true;
       }},
      // Shell parts still on the egg (the hammer's): tap one, the nearest (largest) first.
      {"smash the shell", Stage::Opening,
       [](Player& p, const Screen& s) {
         const auto parts = s.under("/Parts/Part_", Kind::Thing);
         if (parts.empty()) return false;
         auto untried = [&](const Seen* part) {
           return std::find(p.tapped_.begin(), p.tapped_.end(), part->object.get()) ==
                  p.tapped_.end();
         };
         const Seen* target = nullptr;
         for (int pass = 0; pass < 2 && !target; ++pass) {
           for (const Seen* part : parts) {
             if (!p.steady(*part) || !untried(part)) continue;  // the egg still turns
             if (!target ||
                 part->rect.width * part->rect.height > target->rect.width * target->rect.height)
               target = part;
           }
           if (!target) {
             if (std::none_of(parts.begin(), parts.end(),
                              [&](const Seen* part) { return p.steady(*part); }))
               return true;
             p.tapped_.clear();  // each tried: try them again
           }
         }
         if (!target) return true;
         p.tapped_.push_back(target->object.get());
         p.tap(target->centre);
         return true;
       }},
  };
  return kMoves;
}

const std::vector<Player::Move>& Player::moves() {
  static const std::vector<Move> kMoves = {
      // Popups on the way.
      // The epic hero's offer: watch its video for the hero, once; still up, decline.
      {"take the epic hero", Stage::None,
       [](Player& p, const Screen& s) {
         const Seen* close = s.button("ButtonCloseEpic");
         const Seen* watch = s.button("ButtonRewardEpic");
         if (!close && !watch) return false;
         const double now = p.engine_.time().realTime;
         if (watch && !p.tried("watch for the epic hero", 1)) {
           ++p.tries_["watch for the epic hero"];
           p.epicWatchAt_ = now;
           p.tap(watch->centre);
         } else if (now - p.epicWatchAt_ < kRewardWaitSeconds) {
           return true;  // the video plays; its reward closes the offer
         } else if (close) {
           p.tap(close->centre);
         }
         return true;
       }},
      // The offer of more eggs: a free claim, else buy with coins, else close.
      {"take more eggs", Stage::None,
       [](Player& p, const Screen& s) {
         const Seen* close = s.button("ButtonCloseGetNewEgg");
         const Seen* claim = s.button("ButtonClaimNewEgg");
         const Seen* get = s.button("ButtonGetNewEgg");
         if (claim && !p.tried("claim eggs", 1)) {
           ++p.tries_["claim eggs"];
           p.tap(claim->centre);
         } else if (get && !p.tried("buy eggs", 2)) {
           ++p.tries_["buy eggs"];
           p.tap(get->centre);
         } else {
           if (!close) return false;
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
         if (!p.tried("paste a sticker", 3) && target && p.steady(*target)) {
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
         // A part on the hero is no longer among the loose ones.
         for (const Seen* part : parts) {
           if (!p.steady(*part) || !p.steady(*merge)) return true;  // the view still moves
           p.drag(part->centre, merge->centre, kGlideFrames, kPickUpFrames);
           return true;
         }
         return true;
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
         // The egg chosen is the one in the circle.
         if (const Seen* circle = s.thing("CircleEggChoose"))
           for (const Seen* egg : s.things("Egg_"))
             if (inCircle(*circle, *egg)) p.theme_ = themeOf(egg->owner);
         p.tap(choose->centre);
         return true;
       }},
      {"drag an egg into the circle", Stage::Choice,
       [](Player& p, const Screen& s) {
         const Seen* circle = s.thing("CircleEggChoose");
         if (!circle || !s.label("TextChooseEgg")) return false;
         const auto eggs = s.things("Egg_");
         if (eggs.empty()) {  // none on hand: ask for more (the coin offer comes when short)
           if (const Seen* more = s.button("ButtonGetNewEggIngame")) p.tap(more->centre);
           return true;
         }
         for (const Seen* egg : eggs) {
           if (inCircle(*circle, *egg)) return true;  // placed: choose comes
           if (!p.steady(*egg) || !p.steady(*circle)) return true;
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
      // The rate prompt opens with every star lit: rate.
      {"rate the game", Stage::None,
       [](Player& p, const Screen& s) {
         const Seen* rate = s.button("RateButton");
         if (!rate) return false;
         p.tap(rate->centre);
         return true;
       }},
      // The daily reward and the claim of a reward: take it.
      {"claim a reward", Stage::None,
       [](Player& p, const Screen& s) {
         const Seen* claim = s.button("ClaimButton");
         if (!claim) return false;
         p.tap(claim->centre);
         return true;
       }},
      // The coin offer comes when more eggs cost more than there is: watch its video.
      {"watch a video for free coins", Stage::None,
       [](Player& p, const Screen& s) {
         const auto watch = s.under("CoinOfferPanel/Box/WatchButton", Kind::Button);
         if (watch.empty() || p.tried("watch a video for free coins", 2)) return false;
         p.tap(watch.front()->centre);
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
