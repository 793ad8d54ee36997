/*
 * Plays nothing but answers as a device would, by turning each file's header into a duration and
 * comparing an end time with the backend's clock. Starting a sound or music stores now plus the
 * duration, and later queries only compare against it, so no timer or thread is needed. Video
 * keeps just the probed facts under a handle.
 */
#include "platform/null_devices.h"

#include <cstdio>

#include "platform/media_files.h"

namespace plat {

// An unreadable file gives an empty vector, which the header readers then reject.
std::vector<uint8_t> read_host_file(const std::string& host_path, size_t limit) {
  std::vector<uint8_t> data;
  std::FILE* f = std::fopen(host_path.c_str(), "rb");
  if (!f) return data;
  uint8_t buf[65536];
  size_t n;
  while (data.size() < limit &&
         (n = std::fread(buf, 1, std::min(sizeof buf, limit - data.size()), f)) > 0)
    data.insert(data.end(), buf, buf + n);
  std::fclose(f);
  return data;
}

std::optional<VideoStreamInfo> probe_video(const std::string& host_path) {
  auto head = read_host_file(host_path, 1 << 20);
  auto info = read_avi_info(head);
  if (!info) return std::nullopt;
  VideoStreamInfo v;
  v.width = info->width;
  v.height = info->height;
  v.frame_count = info->frame_count;
  // A header without a frame time gets about 15 frames a second, so the stored frame time is above
  // zero.
  v.us_per_frame = info->microseconds_per_frame > 0 ? info->microseconds_per_frame : 66666;
  v.duration_ms = info->duration_ms;
  return v;
}

// An empty path lasts kDefaultSoundMs; a failed start leaves the earlier sound's state as it was.
bool NullSound::start(const std::string& host_path, bool loop) {
  int64_t duration = kDefaultSoundMs;
  if (!host_path.empty()) {
    auto info = read_wave_info(read_host_file(host_path));
    if (!info) return false;
    duration = info->duration_ms;
  }
  active_ = true;
  loop_ = loop;
  end_ = backend().now_ms() + duration;
  return true;
}

bool NullSound::playing() { return active_ && (loop_ || backend().now_ms() < end_); }

void NullSound::wait_end() {
  // A looping sound has no end to wait for, so this returns at once.
  if (active_ && !loop_ && backend().now_ms() < end_) backend().busy_wait_until(end_);
}

bool NullMusic::open(const std::string& host_path) {
  auto info = read_midi_info(read_host_file(host_path));
  if (!info) return false;
  duration_ = info->duration_ms;
  open_ = true;
  playing_ = false;
  return true;
}

bool NullMusic::play() {
  if (!open_) return false;
  playing_ = true;
  end_ = backend().now_ms() + duration_;
  return true;
}

bool NullMusic::playing() { return playing_ && backend().now_ms() < end_; }

std::optional<std::pair<int, VideoStreamInfo>> NullVideo::open(const std::string& host_path) {
  auto v = probe_video(host_path);
  if (!v) return std::nullopt;
  int h = next_++;
  streams_[h] = *v;
  return std::make_pair(h, *v);
}

}  // namespace plat
