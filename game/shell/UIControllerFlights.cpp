// Coin flights of the UI hub and the one record of the shares they still owe.
#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/UIController.h"

namespace game {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Splits value into exactly count shares whose sum is value, so the coins that carry them pay
// neither more nor less than the whole.
std::vector<std::int32_t> UIController::caculatorEffectCount(std::int32_t count,
                                                             std::int32_t value) {
  // Nothing to spread, or nowhere to spread it: the whole value in the first share.
  if (count < 1) return {value};
  std::vector<std::int32_t> shares(static_cast<std::size_t>(count), 0);
  // The division below works for positive values only; zero or a negative amount goes whole into
  // the first share.
  if (value <= 0) {
    shares[0] = value;
    return shares;
  }
  // Value 10 over 4 gives a = 3 and m = 3, so the shares are 1, 3, 3, 3; value 3 over 5 gives 0,
  // 1, 1, 1, 0. As a is larger than value / count, m stays below count and the index below stays
  // in range. The 64 bits matter for the largest value with count 1, where the + 1 would overflow.
  const std::int64_t a = std::int64_t{value} / count + 1;
  const std::int64_t m = value / a;
  shares[0] = static_cast<std::int32_t>(value - m * a);
  for (std::int64_t i = 1; i <= m; ++i)
    shares[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(a);
  return shares;
}

// Fly to target

namespace {

// A share of objectFlyToTarget: type 0 pays coins, any other type nothing.
UIController::Flight coinShare(std::int32_t share, int type, SceneObject* object) {
  UIController::Flight f;
  f.share = share;
  f.pays = type == 0 ? UIController::FlightPays::Coins : UIController::FlightPays::Nothing;
  f.object = Ref<SceneObject>(object);
  return f;
}

}  // namespace

// The raw pointers are wrapped in Ref before the sequence starts, because it waits several times
// and the objects may be gone when it resumes.
void UIController::objectFlyToTarget(engine::Transform* effect, float delay,
                                     engine::Transform* start, engine::Transform* pool,
                                     engine::Transform* target, float timeFly, std::int32_t value,
                                     int type, float firstWait) {
  startSequence(flyToTarget(Ref<engine::Transform>(effect), delay, Ref<engine::Transform>(start),
                            Ref<engine::Transform>(pool), Ref<engine::Transform>(target), timeFly,
                            value, type, firstWait, false));
}

void UIController::objectFlyToTargetCanvas(engine::Transform* effect, float delay,
                                           engine::Transform* start, engine::Transform* pool,
                                           engine::Transform* target, float timeFly,
                                           std::int32_t value, int type, float firstWait) {
  startSequence(flyToTarget(Ref<engine::Transform>(effect), delay, Ref<engine::Transform>(start),
                            Ref<engine::Transform>(pool), Ref<engine::Transform>(target), timeFly,
                            value, type, firstWait, true));
}

namespace {

// An inactive child counts as free. Coins become free again when objectFlyToTargetDone or the
// tween's end hides them, effect holders when flyToTarget hides them.
engine::Transform* firstHiddenChild(engine::Transform* parent) {
  if (!parent) return nullptr;
  for (engine::Transform* child : parent->children())
    if (!child->gameObject().activeSelf()) return child;
  return nullptr;
}

}  // namespace

// Runs in phases: record the whole value as owed, wait, take that record back, hand the value to
// one or more launched coins, and hide the pool once they have landed. Each phase after a wait
// tests its references again.
engine::Sequence UIController::flyToTarget(Ref<engine::Transform> effect, float delay,
                                           Ref<engine::Transform> start,
                                           Ref<engine::Transform> pool,
                                           Ref<engine::Transform> target, float timeFly,
                                           std::int32_t value, int type, float firstWait,
                                           bool canvas) {
  if (!pool || !start || !target) {
    engine::console::error(describe() +
                           ": objectFlyToTarget needs its pool, start and target; paid at once");
    objectFlyToTargetDone(value, type, nullptr);
    co_return;
  }
  auto& random = engine::Engine::current().random();
  // Remembered before the waits, so an effect destroyed meanwhile does not switch the sequence to
  // the single-coin path. Both paths wait firstWait plus delay in total.
  const bool withEffect = static_cast<bool>(effect);
  // Until the coins leave, the whole value is owed: a teardown during the waits pays it.
  auto owed = oweFlight(coinShare(value, type, nullptr));
  pool->gameObject().setActive(true);
  co_await engine::seconds(firstWait);
  if (!withEffect) co_await engine::seconds(delay);
  Ref<engine::Transform> holder;
  if (withEffect) {
    holder = Ref<engine::Transform>(effect ? firstHiddenChild(effect.get()) : nullptr);
    if (holder && start) {
      // Only x and y come from the start point; the holder keeps its own z and with it its depth.
      Vector3 at = holder->position();
      holder->setPosition({start->position().x, start->position().y, at.z});
      holder->gameObject().setActive(true);
    }
    co_await engine::seconds(delay);
  }
  // False means creditFlights or dropFlights has already dealt with the value: the coins still
  // fly, but for show. There is no wait between here and the launches, so no teardown can fall
  // between removing this record and adding the coins' own.
  const bool pays = settleFlight(owed);  // not paid or dropped meanwhile
  auto payNow = [&] {
    if (pays) objectFlyToTargetDone(value, type, nullptr);
  };
  if (!pool || !start || !target) {
    payNow();
    co_return;
  }
  if (withEffect) {
    std::vector<engine::Particle> particles;
    if (holder)
      if (auto* system = holder->gameObject().getComponentInChildren<engine::ParticleSystem>(true))
        particles = system->getParticles(100);
    // One coin per particle, limited by the coins in the pool: 12 particles and 8 children give 8
    // coins.
    int n = std::min<int>(static_cast<int>(particles.size()), pool->childCount());
    if (n < 1) {
      payNow();  // nothing to carry the coins
    } else {
      std::vector<std::int32_t> shares = caculatorEffectCount(n, value);
      Vector3 at = pool->position();
      // The pool moves to the start point first, since the particle positions are then used as the
      // coins' local positions inside it.
      pool->setPosition({start->position().x, start->position().y, at.z});
      for (int i = 0; i < n; ++i) {
        SceneObject& coin = pool->child(i)->gameObject();
        coin.transform().localPosition = {particles[i].position.x, particles[i].position.y, 0};
        coin.setActive(true);
        float r = random.range(-0.1f, 0.1f);
        // With timeFly 1, a flight takes 0.9 to 1.1 s, and on a canvas 0.7 to 1.3 s, so the coins
        // spread out instead of moving as a block.
        float time = timeFly + r;
        if (canvas) time = random.range(time - 0.2f, time + 0.2f);
        float wait = canvas ? random.range(0.2f, 1.0f) : random.range(0.2f, 0.5f);
        Vector3 to{target->position().x, target->position().y,
                   canvas ? target->position().z : coin.transform().position().z};
        launch(coin, to, time, wait, shares[static_cast<std::size_t>(i)], type, pays);
      }
      // Hiding the holder makes it available to firstHiddenChild for the next flight.
      if (holder) holder->gameObject().setActive(false);
    }
  } else {
    // Without an effect, a single free coin carries the whole value; if none is free, the value is
    // paid without a flight.
    engine::Transform* free = firstHiddenChild(pool.get());
    if (!free) {
      payNow();
    } else {
      SceneObject& coin = free->gameObject();
      coin.transform().setPosition({start->position().x, start->position().y, 0});
      coin.setActive(true);
      float time = timeFly + random.range(-0.1f, 0.1f);
      float wait = random.range(0.2f, 0.5f);
      launch(coin, {target->position().x, target->position().y, coin.transform().position().z},
             time, wait, value, type, pays);
    }
  }
  // Outlasts the slowest coin: wait and flight end by timeFly + 0.6 s, or timeFly + 1.3 s on a
  // canvas. Hiding the pool sooner would cut flights off from view.
  co_await engine::seconds(timeFly + (canvas ? 3.0f : 1.0f));
  if (pool) pool->gameObject().setActive(false);
}

// Starts one coin and records its share in flights_ only when pays is set. An unrecorded flight
// fails settleFlight on arrival, so its coin is merely hidden.
void UIController::launch(SceneObject& object, Vector3 to, float time, float delay,
                          std::int32_t share, int type, bool pays) {
  auto flight = std::make_shared<Flight>(coinShare(share, type, &object));
  if (pays) flights_.push_back(flight);
  engine::TweenSettings s;
  s.time = time;
  s.delay = delay;
  s.ease = engine::Ease::OutQuart;
  // The callback holds the same Flight pointer that flights_ holds, which is how the arrival finds
  // its record. The hub is held by Ref because it may be gone before the coin lands.
  s.onComplete = [hub = Ref<UIController>(this), flight] {
    if (!hub) return;
    if (!hub->settleFlight(flight)) {  // paid or dropped already
      if (flight->object) flight->object->setActive(false);
      return;
    }
    // Turns the recorded kind back into the type the method expects: 0 pays coins, -1 pays nothing
    // and just hides the coin.
    hub->objectFlyToTargetDone(flight->share, flight->pays == FlightPays::Coins ? 0 : -1,
                               flight->object.get());
  };
  engine::tween::moveTo(object, to, s);
}

// Credits without looking at flights_. A caller whose share is recorded there must settle it
// first, or the share would be paid again by creditFlights.
void UIController::objectFlyToTargetDone(std::int32_t share, int type, SceneObject* object) {
  if (type == 0) {
    credit(coinShare(share, type, nullptr));
    onSound(StaticVar::keySound::Get_Coin, false);
  }
  if (object) object->setActive(false);
}

// The returned pointer is the handle for settleFlight and payFlight; keep it, as the record can be
// matched by no other key.
std::shared_ptr<UIController::Flight> UIController::oweFlight(Flight flight) {
  auto owed = std::make_shared<Flight>(std::move(flight));
  flights_.push_back(owed);
  return owed;
}

// Compares pointers, not contents, so two flights with equal shares remain distinct. Removal and
// the true result go together: whoever gets true is the one who must pay.
bool UIController::settleFlight(const std::shared_ptr<Flight>& flight) {
  auto it = std::find(flights_.begin(), flights_.end(), flight);
  if (it == flights_.end()) return false;
  flights_.erase(it);
  return true;
}

// The record is removed before the credit, so a second call for the same flight returns false and
// pays nothing.
bool UIController::payFlight(const std::shared_ptr<Flight>& flight) {
  if (!settleFlight(flight)) return false;
  credit(*flight);
  return true;
}

void UIController::credit(const Flight& flight) {
  SaveGame* save = SaveGame::instance->get();
  if (!save) {
    engine::console::error(describe() + ": no save store; " + std::to_string(flight.share) +
                           " not credited");
    return;
  }
  // Hints go straight to the save store and are not reported to analytics.
  if (flight.pays == FlightPays::Hints) {
    save->changeHintCount(flight.share);
    return;
  }
  if (flight.pays != FlightPays::Coins) return;
  save->changeCash(flight.share, flight.source, false);
  // A flight marked earned changes the cash but skips the analytics report.
  if (flight.earned) return;
  // The report takes the size of the amount without its sign: -50 is reported as 50. Widening
  // before negating keeps the lowest 32-bit value from overflowing.
  if (OrvAnalytics* analytics = OrvAnalytics::Instance())
    analytics->EarnVirtualCurrency(flight.share < 0 ? -std::int64_t{flight.share} : flight.share,
                                   "coin", flight.source);
}

// Empties flights_ before paying, so a coin that lands later finds no record and is only hidden.
// The clear after the move is there because a moved-from vector has no guaranteed contents.
void UIController::creditFlights() {
  auto flights = std::move(flights_);
  flights_.clear();
  for (const auto& flight : flights) credit(*flight);
}

// Gathers the matching flights first, because payFlight erases from flights_ and would invalidate
// a loop running over it. A null owner matches nothing, so flights without an owner are not paid
// by accident.
void UIController::creditFlights(const engine::Component* owner) {
  std::vector<std::shared_ptr<Flight>> due;
  for (const auto& flight : flights_)
    if (owner && flight->owner.get() == owner) due.push_back(flight);
  for (const auto& flight : due) payFlight(flight);
}

// Gives up the recorded shares unpaid. Coins in the air finish their tween and are hidden.
void UIController::dropFlights() {
  flights_.clear();
}

}  // namespace game
