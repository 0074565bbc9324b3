/*
 * Computes time as a source plus an offset, both in microseconds. The source is the system clock,
 * or a constant 0 for a virtual clock, whose whole time thus lies in the offset. `set`, `jump` and
 * `tick` change nothing but that offset.
 */
#include "engine/device/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t microsPerSecond = 1'000'000;

}  // namespace

Clock::Clock(std::optional<DateTime> start, bool isVirtual) : isVirtual_(isVirtual) {
  if (start || isVirtual) set(start.value_or(defaultVirtualStart));
}

std::int64_t Clock::unixTime() const { return unixMillis() / 1000; }

std::int64_t Clock::unixMillis() const { return (sourceMicros() + offsetMicros_) / 1000; }

DateTime Clock::toLocal(std::int64_t unixTime) {
  const std::time_t instant = unixTime;
  std::tm fields{};
  localtime_r(&instant, &fields);
  // Adding the zone's offset gives seconds whose UTC reading is the local one: two hours east of
  // UTC, instant 0 becomes 7200 and reads 02:00.
  return DateTime::fromEpochSeconds(unixTime + fields.tm_gmtoff);
}

std::int64_t Clock::toUnixTime(const DateTime& local) {
  const std::time_t reading = local.epochSeconds();
  std::tm fields{};
  gmtime_r(&reading, &fields);
  fields.tm_isdst = -1;  // Leaves it to the time zone whether it is summer time.
  return std::mktime(&fields);
}

void Clock::set(const DateTime& local) {
  offsetMicros_ = toUnixTime(local) * microsPerSecond - sourceMicros();
}

void Clock::jump(double seconds) { offsetMicros_ += std::llround(seconds * microsPerSecond); }

void Clock::tick(float realSeconds) {
  if (isVirtual_) jump(realSeconds);
}

std::int64_t Clock::sourceMicros() const {
  if (isVirtual_) return 0;
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
}

}  // namespace engine
