#pragma once
// The game's clock: the device time as Unix seconds and as a date-time text, read every
// 0.25 s of game time, and at most one fetch of the current Unix time from a web page
// per clock, which callers may prefer once it is known.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/platform/DateTime.h"

namespace game {

class RealTime : public engine::Component {
  ENGINE_TYPE(RealTime, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<RealTime>> instance;
  static constexpr const char* kTimePageAddress = "https://www.unixtimestamp.com/";

  // Fields
  float i = 0.25f;                 // game seconds between two device-time readings
  std::string dateString;          // device time (UTC) in formatDate
  std::string dateStringOnline;    // online time (UTC) in formatDate, or the fall-back text
  std::int64_t seconds = 0;        // device time, Unix seconds
  std::int64_t secondsOnline = 0;  // online time, valid once isGetTimeOnlineFinish
  std::string formatDate = "dd:MM:yyyy HH:mm:ss";
  std::string defaultDate = "01:01:1970 12:00:00";
  bool isGetTimeOnlineFinish = false;
  // The page that shows the current Unix time between <div class="value epoch"> and </div>.
  std::string timePageUrl = kTimePageAddress;
  double timePageTimeout = 15;  // seconds (wall clock); a time-out counts as an empty answer

  // Network
  bool checkNetwork();  // false only when the device reports no reachable network

  // Readings (the online forms answer from the device time until the fetch succeeded)
  std::int32_t getSecond(bool isOnline);                          // low 32 bits of the Unix seconds
  std::string getShortDate(bool isOnline);                        // "dd:MM:yyyy"
  std::string getShortTime(bool isOnline);                        // "HH:mm:ss"
  std::string checkValidationDateString(std::string_view input);  // input, or defaultDate
  engine::DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp);  // local time
  void getTimeOffline();                                                 // one device-time reading
  bool checkDateOnline();
  int getYear();
  int getMonth();
  int getDay();
  int getHour();
  int getMinute();
  int getSecond();

  // Hooks
  void awake() override;

 private:
  engine::Sequence getTime();
  engine::Sequence getTimeOnlineLoop();
  engine::Sequence getTimeOnline();
  void readOnlineAnswer(const std::string& body);
  std::string chosenDate(bool isOnline);
  int dateField(bool date, int index);
};

}  // namespace game
