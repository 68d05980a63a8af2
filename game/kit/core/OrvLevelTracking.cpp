/*
 * Records one level play at a time and reports its start and end to Firebase and Adjust.
 * LogLevelStart makes the record, game code adds to it through the field accessors, and
 * LogLevelEnd completes, sends and clears it. The first-time and repeat-win answers come from
 * marks in the key-value store, so they outlast the process. Both senders build one parameter list
 * and pass it to send, which splits it by destination.
 */
#include "game/kit/core/OrvLevelTracking.h"

#include "engine/core/Guard.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/core/LevelTrackingEvent.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "sdk/firebase/Analytics.h"

namespace game {

namespace {

engine::KeyValueStore& store() {
  return engine::Engine::current().service<engine::KeyValueStore>();
}

std::string nameOf(LevelTrackingEvent e) {
  return std::string(engine::enumName(e));
}

const char* trueFalse(bool b) {
  return b ? "True" : "False";
}

// One parameter for both destinations: Firebase gets it typed, Adjust as text.
struct LevelParam {
  LevelTrackingEvent key;
  ParamValue firebase;
  ParamValue adjust;
};

// Firebase gets the event only once it is initialized, while the Adjust call is made regardless.
// Integers, doubles and strings keep their type for Firebase; a value of another kind is sent as
// its text.
void send(OrvAnalytics& analytics, LevelTrackingEvent event,
          const std::vector<LevelParam>& params) {
  std::string eventName = nameOf(event);
  if (analytics.IsFirebaseInitialized) {
    std::vector<sdk::firebase::Parameter> list;
    for (const auto& p : params) {
      p.firebase.visit([&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, double> ||
                      std::is_same_v<V, std::string>)
          list.emplace_back(nameOf(p.key), v);
        else
          list.emplace_back(nameOf(p.key), std::string_view(p.firebase.text()));
      });
    }
    engine::Engine::current().service<sdk::firebase::Analytics>().logEvent(eventName, list);
  }
  ParamMap adjust;
  for (const auto& p : params) adjust.emplace_back(nameOf(p.key), p.adjust);
  analytics.LogAdjustEvent(eventName, adjust);
  analytics.LogDebug(eventName, eventName);
}

}  // namespace

// A cached reference that is no longer valid is replaced by the hub's component. The result is
// still null when the hub has none, so callers must test it.
OrvLevelTracking* OrvLevelTracking::Instance() {
  if (!instance->valid()) instance = engine::Ref<OrvLevelTracking>(OrvFirebase::LevelTracking());
  return instance->get();
}

void OrvLevelTracking::awake() {
  if (!instance->valid()) instance = engine::Ref<OrvLevelTracking>(this);
}

// Reads the record without a test, so callers must have checked that one exists. For level 3 in a
// mode named M the prefix is "level_3M", and the start mark is stored as "level_3MFirstTimeStart".
std::string OrvLevelTracking::keyPrefix() const {
  return eventLevelPlay->levelName.value_or("") + eventLevelPlay->levelMode.value_or("");
}

// The first call for a level and mode answers true and stores the mark, so a second call answers
// false. Senders therefore call it once and keep the answer in a local.
bool OrvLevelTracking::isFirstTimeStart() {
  if (!eventLevelPlay) return false;
  std::string key = keyPrefix() + "FirstTimeStart";
  bool first = store().getInt(key) != 1;
  if (first) store().setInt(key, 1);
  eventLevelPlay->isFirstTimeStart = first;
  return first;
}

bool OrvLevelTracking::isFirstTimeEnd() {
  if (!eventLevelPlay) return false;
  std::string key = keyPrefix() + "FirstTimeEnd";
  bool first = store().getInt(key) != 1;
  if (first) store().setInt(key, 1);
  eventLevelPlay->isFirstTimeEnd = first;
  return first;
}

// Answers 1 only for a win on a level and mode already won before. The first win stores the mark
// and gives 0, the next win gives 1, and a later loss gives 0 but leaves the mark. The record's
// result must be set beforehand, as LogLevelEnd does.
int OrvLevelTracking::isWin() {
  if (!eventLevelPlay) return 0;
  std::string key = keyPrefix() + "result";
  bool wonBefore = store().getInt(key) == 1;
  bool won = eventLevelPlay->result != 0;
  int answer = 0;
  if (!wonBefore && won)
    store().setInt(key, 1);
  else
    answer = wonBefore && won ? 1 : 0;
  eventLevelPlay->isWin = answer;
  return answer;
}

void OrvLevelTracking::LogLevelStart(int _levelName, LevelTrackingMode _levelMode,
                                     int _resourceAmount, int _resourceAmountType2) {
  isLoged = true;
  // A whole new record, so counts from an earlier play do not carry over.
  eventLevelPlay = LevelEvent{};
  timeStartLevel = engine::Engine::current().time().time();
  eventLevelPlay->levelName = "level_" + std::to_string(_levelName);
  eventLevelPlay->levelMode = std::string(engine::enumName(_levelMode));
  eventLevelPlay->resourceAmount = _resourceAmount;
  eventLevelPlay->resourceAmountType2 = _resourceAmountType2;
  engine::guarded(this, [&] { sendLevelStart(); });
}

void OrvLevelTracking::LogLevelEnd(LevelTrackingResult _result) {
  if (!eventLevelPlay) return;  // no level was started in this process
  eventLevelPlay->result = static_cast<int>(_result);
  // The cast drops the fraction: a start at 10.0 and an end at 75.9 give 65.
  eventLevelPlay->playTime =
      static_cast<int>(engine::Engine::current().time().time() - timeStartLevel);
  engine::guarded(this, [&] { sendLevelEnd(); });
  eventLevelPlay = LevelEvent{};
}

void OrvLevelTracking::sendLevelStart() {
  OrvAnalytics* analytics = OrvAnalytics::Instance();
  if (!analytics || !analytics->EnableAnalytics) return;
  const LevelEvent& e = *eventLevelPlay;
  // Evaluated after the analytics test, so a start with analytics disabled does not use up the
  // first-time mark.
  bool first = isFirstTimeStart();
  using K = LevelTrackingEvent;
  std::vector<LevelParam> params{{K::level_name, e.levelName, e.levelName},
                                 {K::level_mode, e.levelMode, e.levelMode}};
  // An amount of -1 means the level has no such resource to report, and the parameter is left out.
  if (e.resourceAmount != -1)
    params.push_back({K::resource_amount, e.resourceAmount, e.resourceAmount});
  if (e.resourceAmountType2 != -1)
    params.push_back({K::resource_amount_type_2, e.resourceAmountType2, e.resourceAmountType2});
  params.push_back({K::is_first_time, trueFalse(first), trueFalse(first)});
  send(*analytics, K::level_start, params);
}

void OrvLevelTracking::sendLevelEnd() {
  OrvAnalytics* analytics = OrvAnalytics::Instance();
  if (!analytics || !analytics->EnableAnalytics) return;
  // Both calls store marks, so they too wait until analytics is known to be enabled.
  bool first = isFirstTimeEnd();
  int win = isWin();
  const LevelEvent& e = *eventLevelPlay;
  using K = LevelTrackingEvent;
  std::vector<LevelParam> params{{K::level_name, e.levelName, e.levelName},
                                 {K::level_mode, e.levelMode, e.levelMode}};
  // With -1 the balance, the income and the spending are all left out. Otherwise 100 at the start,
  // 30 in and 50 out give Firebase 80 and Adjust 100. Widening the first operand makes the whole
  // sum 64-bit, so it cannot overflow an int.
  if (e.resourceAmount != -1) {
    // Firebase gets the balance at the end, Adjust the amount at the start.
    std::int64_t balance = std::int64_t{e.resourceAmount} + e.resourceIn - e.resourceOut;
    params.push_back({K::resource_amount, balance, e.resourceAmount});
    params.push_back({K::resource_in, e.resourceIn, e.resourceIn});
    params.push_back({K::resource_out, e.resourceOut, e.resourceOut});
  }
  if (e.resourceAmountType2 != -1) {
    std::int64_t balance =
        std::int64_t{e.resourceAmountType2} + e.resourceInType2 - e.resourceOutType2;
    params.push_back({K::resource_amount_type_2, balance, e.resourceAmountType2});
    params.push_back({K::resource_in_type_2, e.resourceInType2, e.resourceInType2});
    params.push_back({K::resource_out_type_2, e.resourceOutType2, e.resourceOutType2});
  }
  params.push_back({K::result, e.result, e.result});
  // Sent as the text "True" or "False", whereas is_win goes out as the number 0 or 1.
  params.push_back({K::is_first_time, trueFalse(first), trueFalse(first)});
  params.push_back({K::is_win, win, win});
  params.push_back({K::play_time, e.playTime, e.playTime});
  params.push_back({K::inter_show, e.interShow, e.interShow});
  params.push_back({K::video_reward, e.videoReward, e.videoReward});
  params.push_back({K::banner_show, e.bannerShow, e.bannerShow});
  params.push_back({K::native_show, e.nativeShow, e.nativeShow});
  params.push_back({K::mrec_show, e.mrecShow, e.mrecShow});
  params.push_back({K::aoa_show, e.aoaShow, e.aoaShow});
  params.push_back({K::revenue_in_level, e.revenueInLevel, e.revenueInLevel});
  send(*analytics, K::level_end, params);
}

}  // namespace game
