// Pieces of the real-time sides (the plain one and the desktop): the clock and program starts.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace plat {

class RealtimeClock {
 public:
  RealtimeClock();
  int64_t now_ms() const;
  double seconds_since_midnight() const;
  void sleep_until(int64_t t) const;

 private:
  std::chrono::steady_clock::time_point start_;
};

// Starts a host program without a shell and without waiting, passing it the machine folder.
bool spawn_program(const std::string& host_path);

}  // namespace plat
