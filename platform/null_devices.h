// Sound, music and video devices without any output: they only know how long each file lasts
// (from its header) and keep time on the side's clock. The headless side uses them; so does the
// real-time side without a desktop.
#pragma once

#include <map>

#include "platform/backend.h"

namespace plat {

class NullSound : public SoundDevice {
 public:
  static constexpr int64_t kDefaultSoundMs = 200;  // the system's default "ding"
  bool start(const std::string& host_path, bool loop) override;
  void stop() override { active_ = false; }
  bool playing() override;
  void wait_end() override;

 private:
  bool active_ = false;
  bool loop_ = false;
  int64_t end_ = 0;
};

class NullMusic : public MusicDevice {
 public:
  bool open(const std::string& host_path) override;
  bool play() override;
  void stop() override { playing_ = false; }
  void close() override { open_ = playing_ = false; }
  bool playing() override;
  int64_t duration_ms() override { return open_ ? duration_ : -1; }

 private:
  bool open_ = false, playing_ = false;
  int64_t duration_ = 0, end_ = 0;
};

class NullVideo : public VideoDevice {
 public:
  std::optional<std::pair<int, VideoStreamInfo>> open(const std::string& host_path) override;
  void close(int handle) override { streams_.erase(handle); }
  void play(int, int64_t) override {}
  void stop(int) override {}
  bool draw(int, int64_t, Surface&, const Rect&, const Rect&) override { return false; }

 private:
  std::map<int, VideoStreamInfo> streams_;
  int next_ = 1;
};

// The first bytes of a host file (headers), or all of it.
std::vector<uint8_t> read_host_file(const std::string& host_path, size_t limit = SIZE_MAX);
// A video file's facts from its header (AVI), for any side.
std::optional<VideoStreamInfo> probe_video(const std::string& host_path);

}  // namespace plat
