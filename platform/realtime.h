// Pieces of the real-time sides (the plain one and the desktop): the clock and program starts.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace plat {

class RealtimeClock {
 public:
  RealtimeClock();                        // starts at 0 now
  int64_t now_ms() const;                 // milliseconds since construction (monotonic)
  double seconds_since_midnight() const;  // the local wall clock
  void sleep_until(int64_t t) const;      // returns once now_ms() has reached t

 private:
  std::chrono::steady_clock::time_point start_;
};

// Starts a host program without a shell and without waiting, passing it the machine folder.
bool spawn_program(const std::string& host_path);

}  // namespace plat
