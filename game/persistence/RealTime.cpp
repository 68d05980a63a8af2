/*
 * Reads the device clock repeatedly, fetches the current Unix time from a web page, and serves
 * both as short texts or numbers. awake() starts two sequences: getTime() refreshes the device
 * fields, while getTimeOnlineLoop() waits, checks the network and leads to readOnlineAnswer(),
 * which raises isGetTimeOnlineFinish on success. Until then the online readers answer from the
 * device time. The fetched time is a snapshot that nothing here moves on.
 */
#include "game/persistence/RealTime.h"

#include <vector>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextParts.h"
#include "engine/math/NumberText.h"
#include "engine/math/Rounding.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Clock.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/GameplayController.h"
#include "game/shell/LoadingScene.h"

namespace game {

namespace {

constexpr std::string_view kFallbackDate = "01:01:1970 12:00:00";
constexpr std::string_view kEpochStart = "<div class=\"value epoch\">";
constexpr std::string_view kEpochEnd = "</div>";
// Answers outside these instants are no current time: 2020-01-01 to 9999-12-31 (UTC).
constexpr std::int64_t kOnlineEarliest = 1577836800;
constexpr std::int64_t kOnlineLatest = 253402300799;

}  // namespace

bool RealTime::checkNetwork() {
  return engine::Engine::current().service<engine::Reachability>().isReachable();
}

// Readings

std::int32_t RealTime::getSecond(bool isOnline) {
  bool online = isOnline && isGetTimeOnlineFinish && !dateStringOnline.empty();
  return engine::lowBits32(online ? secondsOnline : seconds);
}

// The result has passed the shape check, so callers may index both halves of the split, provided
// defaultDate itself keeps that shape.
std::string RealTime::chosenDate(bool isOnline) {
  if (isOnline && isGetTimeOnlineFinish)
    return checkValidationDateString(dateStringOnline.empty() ? dateString : dateStringOnline);
  return checkValidationDateString(dateString);
}

std::string RealTime::getShortDate(bool isOnline) {
  // The split gives views into the temporary text, which lives until this statement ends; the copy
  // is made before that.
  return std::string(engine::splitText(chosenDate(isOnline), ' ')[0]);
}

std::string RealTime::getShortTime(bool isOnline) {
  std::string text = chosenDate(isOnline);
  return std::string(engine::splitText(text, ' ')[1]);
}

// Checks the shape alone, two halves of three fields. "aa:bb:cc 1:2:3" passes, and dateField()
// deals with the fields that are not numbers.
std::string RealTime::checkValidationDateString(std::string_view input) {
  auto halves = engine::splitText(input, ' ');
  bool valid = halves.size() == 2 && engine::splitText(halves[0], ':').size() == 3 &&
               engine::splitText(halves[1], ':').size() == 3;
  return std::string(valid ? input : std::string_view(defaultDate));
}

engine::DateTime RealTime::UnixTimeStampToDateTime(std::int64_t unixTimeStamp) {
  return engine::Engine::current().service<engine::Clock>().localTime(unixTimeStamp);
}

void RealTime::getTimeOffline() {
  auto& clock = engine::Engine::current().service<engine::Clock>();
  engine::DateTime now = clock.utcNow();
  if (!now.isValid()) {
    // seconds keeps its last reading here; just the text falls back.
    dateString = kFallbackDate;
    return;
  }
  dateString = now.format(formatDate);
  seconds = clock.unixSeconds();
}

// The flag and the date test together rule out the fall-back text, which has the right shape but
// is no fetched time.
bool RealTime::checkDateOnline() {
  return checkNetwork() && isGetTimeOnlineFinish && getShortDate(true) != "01:01:1970" &&
         engine::splitText(dateStringOnline, ' ').size() == 2;
}

int RealTime::dateField(bool date, int index) {
  // A named local, because field is a view into it.
  std::string text = date ? getShortDate(true) : getShortTime(true);
  std::string_view field = engine::splitText(text, ':')[static_cast<std::size_t>(index)];
  auto value = engine::parseInt32(field);
  if (!value) {
    engine::console::warning("RealTime: \"" + text + "\" has no number at field " +
                             std::to_string(index) + "; read as 0");
    return 0;
  }
  return *value;
}

// The field numbers follow formatDate: "14:11:2023" has the year at 2, the month at 1 and the day
// at 0. Another order there needs new numbers here.
int RealTime::getYear() {
  return dateField(true, 2);
}
int RealTime::getMonth() {
  return dateField(true, 1);
}
int RealTime::getDay() {
  return dateField(true, 0);
}
int RealTime::getHour() {
  return dateField(false, 0);
}
int RealTime::getMinute() {
  return dateField(false, 1);
}
// Second of the minute, unlike getSecond(bool), which gives Unix seconds.
int RealTime::getSecond() {
  return dateField(false, 2);
}

// Sequences

engine::Sequence RealTime::getTime() {
  getTimeOffline();
  co_await engine::physicsStep();
  getTimeOffline();
  while (true) {
    // i is read anew in each round, so a changed value counts from the next wait.
    co_await engine::seconds(i);
    getTimeOffline();
  }
}

engine::Sequence RealTime::getTimeOnlineLoop() {
  // The boot scene gives the start-up its room first; the gameplay scene asks almost at once.
  if (LoadingScene::instance->valid())
    co_await engine::seconds(3);
  else if (GameplayController::instance->valid())
    co_await engine::seconds(0.1);
  // Runs through once: a device that is offline at this moment gets no later attempt.
  if (checkNetwork()) co_await getTimeOnline();
}

engine::Sequence RealTime::getTimeOnline() {
  co_await engine::physicsStep();
  co_await engine::seconds(0.2);
  // Asked again because the connection may have gone during the waits above.
  if (!checkNetwork()) co_return;
  auto request =
      engine::Engine::current().service<engine::HttpClient>().get(timePageUrl, timePageTimeout);
  co_await request;
  // An error page or a time-out is no answer.
  readOnlineAnswer(request->result() == engine::HttpResult::Success ? request->body() : "");
}

void RealTime::readOnlineAnswer(const std::string& body) {
  if (body.empty()) {
    dateStringOnline = kFallbackDate;
    return;
  }
  auto start = body.find(kEpochStart);
  if (start == std::string::npos) {
    dateStringOnline = kFallbackDate;
    return;
  }
  start += kEpochStart.size();
  auto end = body.find(kEpochEnd, start);
  // Without a closing tag end is npos, and substr cuts the huge count down to the rest of the
  // page.
  std::string_view text = engine::trimText(std::string_view(body).substr(start, end - start));
  auto value = engine::parseInt64(text);
  if (!value || *value < kOnlineEarliest || *value > kOnlineLatest) {
    engine::console::warning("RealTime: the time page gave no current Unix time: \"" +
                             std::string(text.substr(0, 64)) + "\"");
    return;
  }
  // An answer of 1700000000 gives "14:11:2023 22:13:20".
  secondsOnline = *value;
  dateStringOnline = engine::DateTime::fromUnixSeconds(*value).format(formatDate);
  isGetTimeOnlineFinish = true;
  engine::console::info("Real Time Online: " + dateStringOnline);
}

// Life cycle

void RealTime::awake() {
  if (instance->valid()) {
    // Removes this component alone, not its scene object.
    engine::destroy(this);
    return;
  }
  instance = engine::Ref<RealTime>(this);
  // Replaces whatever value i held before awake().
  i = 0.25f;
  dateString = defaultDate;
  dateStringOnline = defaultDate;
  startSequence(getTime());
  startSequence(getTimeOnlineLoop());
}

}  // namespace game
