// Videos on the desktop side: FFmpeg decodes the AVI files (Indeo 4 and 5 with PCM or ADPCM
// sound in the game's own files). While a video plays, a thread of its own decodes a few frames
// ahead of the clock and feeds its sound to the mixer; the user-interface thread only picks the
// frame due and scales it. A video that does not play shows the frame at its position, decoded
// when it is asked for.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <thread>

#include "platform/desktop/desktop_side.h"
#include "platform/null_devices.h"

namespace plat::desktop {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Frames decoded ahead of the clock while a video plays.
constexpr size_t kFramesAhead = 6;
// Without a seek, a frame this close after the decoder's position is reached by decoding on.
constexpr int64_t kDecodeOnLimit = 16;

struct DecodedFrame {
  int64_t number = -1;
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB
};

class VideoFile {
 public:
  explicit VideoFile(AudioOutput& audio) : audio_(audio) {}
  ~VideoFile() {
    stop();
    sws_freeContext(to_pixels_);
    sws_freeContext(scaler_);
    swr_free(&resampler_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&video_codec_);
    avcodec_free_context(&audio_codec_);
    avformat_close_input(&format_);
  }
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;

  VideoStreamInfo info;

  bool open_decoder(const std::string& path) {
    if (avformat_open_input(&format_, path.c_str(), nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(format_, nullptr) < 0) return false;
    const AVCodec* video = nullptr;
    video_index_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &video, 0);
    if (video_index_ < 0 || !(video_codec_ = open_codec(video_index_, video))) return false;
    const AVCodec* sound = nullptr;
    audio_index_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, video_index_, &sound, 0);
    if (audio_index_ >= 0 && !(audio_codec_ = open_codec(audio_index_, sound))) audio_index_ = -1;
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    return packet_ && frame_;
  }

  // The stream's facts as FFmpeg sees them, for files whose header we do not read ourselves.
  std::optional<VideoStreamInfo> decoder_facts() const {
    if (!video_codec_) return std::nullopt;
    const AVStream* stream = format_->streams[video_index_];
    AVRational rate =
        stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) return std::nullopt;
    VideoStreamInfo v;
    v.width = video_codec_->width;
    v.height = video_codec_->height;
    v.us_per_frame = av_rescale(1000000, rate.den, rate.num);
    if (v.us_per_frame <= 0) return std::nullopt;
    if (stream->nb_frames > 0)
      v.frame_count = stream->nb_frames;
    else if (format_->duration > 0)
      v.frame_count = format_->duration / v.us_per_frame;
    v.duration_ms = v.frame_count * v.us_per_frame / 1000;
    return v;
  }

  bool playing() const { return playing_; }
  int64_t start_ms() const { return start_ms_; }
  int64_t start_frame() const { return start_frame_; }
  int64_t last_marked = -1;  // the last frame the screen was marked dirty for

  void play(int64_t frame, int64_t now_ms) {
    stop();
    frame = clamp_frame(frame);
    start_ms_ = now_ms;
    start_frame_ = frame;
    last_marked = frame;
    playing_ = true;
    if (!video_codec_) return;
    // The first frame at once, so that the window never shows an older picture meanwhile.
    if (shown_.number != frame) decode_into_shown(frame);
    play_clock_ = SteadyClock::now();
    if (audio_index_ >= 0 && audio_.ready()) {
      if (!sound_)
        sound_ = std::make_shared<SampleQueue>(static_cast<size_t>(audio_.rate()) *
                                               audio_.channels() * 30);
      sound_->clear();
      audio_.add_video_sound(sound_);
    }
    quit_ = false;
    worker_ = std::thread([this, frame] { decode_ahead(frame); });
  }

  void stop() {
    playing_ = false;
    if (worker_.joinable()) {
      {
        std::lock_guard lock(mutex_);
        quit_ = true;
      }
      wake_.notify_all();
      worker_.join();
    }
    queue_.clear();
    if (sound_) {
      audio_.remove_video_sound(sound_);
      sound_->clear();
    }
  }

  bool draw(int64_t frame, Surface& target, const Rect& dst, const Rect& clip) {
    if (!video_codec_ || dst.empty()) return false;
    frame = clamp_frame(frame);
    if (playing_) {
      // The latest decoded frame that is due; the one shown stays while none is.
      std::lock_guard lock(mutex_);
      while (!queue_.empty() && queue_.front().number <= frame) {
        shown_ = std::move(queue_.front());
        queue_.pop_front();
      }
    } else if (shown_.number != frame) {
      decode_into_shown(frame);
    }
    if (shown_.number < 0) return false;
    Rect visible = dst.intersect(clip).intersect(target.bounds());
    if (visible.empty()) return true;
    const uint32_t* source = scaled(dst.w, dst.h);
    if (!source) return false;
    for (int y = visible.y; y < visible.y + visible.h; ++y)
      std::memcpy(target.row(y) + visible.x,
                  source + static_cast<size_t>(y - dst.y) * dst.w + (visible.x - dst.x),
                  static_cast<size_t>(visible.w) * sizeof(uint32_t));
    return true;
  }

 private:
  AVCodecContext* open_codec(int index, const AVCodec* codec) {
    if (!codec) return nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context) return nullptr;
    if (avcodec_parameters_to_context(context, format_->streams[index]->codecpar) < 0 ||
        avcodec_open2(context, codec, nullptr) < 0) {
      avcodec_free_context(&context);
      return nullptr;
    }
    return context;
  }

  int64_t clamp_frame(int64_t frame) const {
    return std::clamp<int64_t>(frame, 0, std::max<int64_t>(info.frame_count - 1, 0));
  }

  // The frame number of a time stamp of the video stream.
  int64_t frame_number(int64_t pts) const {
    const AVStream* stream = format_->streams[video_index_];
    if (stream->start_time != AV_NOPTS_VALUE) pts -= stream->start_time;
    int64_t us = av_rescale_q(pts, stream->time_base, AVRational{1, 1000000});
    return (us + info.us_per_frame / 2) / info.us_per_frame;
  }

  int64_t sound_time_us(int64_t pts) const {
    const AVStream* stream = format_->streams[audio_index_];
    if (stream->start_time != AV_NOPTS_VALUE) pts -= stream->start_time;
    return av_rescale_q(pts, stream->time_base, AVRational{1, 1000000});
  }

  // Moves the decoder to the key frame at or before `frame`.
  void seek(int64_t frame) {
    const AVStream* stream = format_->streams[video_index_];
    int64_t ts = av_rescale_q(frame * info.us_per_frame, AVRational{1, 1000000}, stream->time_base);
    if (stream->start_time != AV_NOPTS_VALUE) ts += stream->start_time;
    av_seek_frame(format_, video_index_, ts, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(video_codec_);
    if (audio_codec_) avcodec_flush_buffers(audio_codec_);
    swr_free(&resampler_);
    input_ended_ = false;
    decoder_at_ = -1;
    next_sound_us_ = -1;
  }

  // Decodes on to the next picture (the sound met on the way goes to `sound` when given).
  // False at the end of the file or when it cannot be read.
  bool next_frame(DecodedFrame& out, SampleQueue* sound, int64_t sound_from_us) {
    for (;;) {
      int got = avcodec_receive_frame(video_codec_, frame_);
      if (got == 0) {
        int64_t pts = frame_->best_effort_timestamp;
        int64_t number = pts == AV_NOPTS_VALUE ? decoder_at_ + 1 : frame_number(pts);
        decoder_at_ = number;
        bool converted = convert(out, number);
        av_frame_unref(frame_);
        if (converted) return true;
        continue;
      }
      if (got != AVERROR(EAGAIN) || input_ended_) return false;
      if (av_read_frame(format_, packet_) < 0) {
        input_ended_ = true;
        avcodec_send_packet(video_codec_, nullptr);  // the decoder gives its last pictures
        continue;
      }
      if (packet_->stream_index == video_index_)
        avcodec_send_packet(video_codec_, packet_);  // a damaged packet is skipped
      else if (sound && packet_->stream_index == audio_index_)
        decode_sound(*sound, sound_from_us);
      av_packet_unref(packet_);
    }
  }

  bool convert(DecodedFrame& out, int64_t number) {
    const int w = frame_->width, h = frame_->height;
    if (w <= 0 || h <= 0) return false;
    to_pixels_ = sws_getCachedContext(to_pixels_, w, h, static_cast<AVPixelFormat>(frame_->format),
                                      w, h, AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr);
    if (!to_pixels_) return false;
    out.pixels.resize(static_cast<size_t>(w) * h);
    uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(out.pixels.data()), nullptr, nullptr, nullptr};
    int strides[4] = {w * 4, 0, 0, 0};
    sws_scale(to_pixels_, frame_->data, frame_->linesize, 0, h, planes, strides);
    for (auto& p : out.pixels) p |= 0xFF000000u;
    out.width = w;
    out.height = h;
    out.number = number;
    return true;
  }

  void decode_sound(SampleQueue& sound, int64_t sound_from_us) {
    if (avcodec_send_packet(audio_codec_, packet_) < 0) return;
    AVFrame* part = av_frame_alloc();
    if (!part) return;
    while (avcodec_receive_frame(audio_codec_, part) == 0) {
      resample(*part, sound, sound_from_us);
      av_frame_unref(part);
    }
    av_frame_free(&part);
  }

  void resample(const AVFrame& part, SampleQueue& sound, int64_t sound_from_us) {
    const int out_rate = audio_.rate(), out_channels = audio_.channels();
    if (!resampler_) {
      AVChannelLayout out_layout, in_layout;
      av_channel_layout_default(&out_layout, out_channels);
      if (part.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in_layout, part.ch_layout.nb_channels);
      else
        av_channel_layout_copy(&in_layout, &part.ch_layout);
      swr_alloc_set_opts2(&resampler_, &out_layout, AV_SAMPLE_FMT_S16, out_rate, &in_layout,
                          static_cast<AVSampleFormat>(part.format), part.sample_rate, 0, nullptr);
      av_channel_layout_uninit(&in_layout);
      av_channel_layout_uninit(&out_layout);
      if (!resampler_ || swr_init(resampler_) < 0) {
        swr_free(&resampler_);
        return;
      }
    }
    int capacity = swr_get_out_samples(resampler_, part.nb_samples);
    if (capacity <= 0) return;
    converted_.resize(static_cast<size_t>(capacity) * out_channels);
    uint8_t* out = reinterpret_cast<uint8_t*>(converted_.data());
    int frames = swr_convert(resampler_, &out, capacity,
                             const_cast<const uint8_t**>(part.extended_data), part.nb_samples);
    if (frames <= 0) return;
    int64_t at_us = part.best_effort_timestamp != AV_NOPTS_VALUE
                        ? sound_time_us(part.best_effort_timestamp)
                        : next_sound_us_;
    if (at_us < 0) at_us = sound_from_us;
    next_sound_us_ = at_us + static_cast<int64_t>(frames) * 1000000 / out_rate;
    // Sound from before the start is left out; so is sound that comes too late to be heard
    // with its pictures (at the start, or after the decoder fell behind).
    int64_t from_us = sound_from_us;
    if (sound.size() == 0) {
      int64_t elapsed =
          std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - play_clock_)
              .count();
      from_us = std::max(from_us, start_frame_ * info.us_per_frame + elapsed);
    }
    int64_t skip = std::clamp<int64_t>((from_us - at_us) * out_rate / 1000000, 0, frames);
    if (skip < frames)
      sound.push(converted_.data() + skip * out_channels,
                 static_cast<size_t>(frames - skip) * out_channels);
  }

  void decode_into_shown(int64_t frame) {
    if (input_ended_ || decoder_at_ < 0 || frame <= decoder_at_ ||
        frame - decoder_at_ > kDecodeOnLimit)
      seek(frame);
    DecodedFrame picture;
    bool any = false;
    while (next_frame(picture, nullptr, 0)) {
      any = true;
      if (picture.number >= frame) break;
    }
    // At the end of the file the last picture stands for the frames after it.
    if (any) shown_ = std::move(picture);
  }

  // The decoding thread of a playing video.
  void decode_ahead(int64_t from_frame) {
    seek(from_frame);
    const int64_t sound_from_us = from_frame * info.us_per_frame;
    for (;;) {
      DecodedFrame picture;
      bool more;
      {
        std::lock_guard lock(mutex_);
        if (quit_) return;
      }
      more = next_frame(picture, sound_.get(), sound_from_us);
      if (!more) return;
      if (picture.number < from_frame) continue;
      std::unique_lock lock(mutex_);
      for (;;) {
        if (quit_) return;
        // Frames the clock has passed make room; the newest of them is kept for the screen.
        int64_t elapsed =
            std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - play_clock_)
                .count();
        int64_t due = from_frame + elapsed / info.us_per_frame;
        while (queue_.size() >= 2 && queue_[1].number <= due) queue_.pop_front();
        if (queue_.size() < kFramesAhead) break;
        wake_.wait_for(lock, std::chrono::milliseconds(5));
      }
      queue_.push_back(std::move(picture));
    }
  }

  // The shown frame scaled to w x h (cached while frame and size stay).
  const uint32_t* scaled(int w, int h) {
    if (shown_.width == w && shown_.height == h) return shown_.pixels.data();
    if (scaled_number_ == shown_.number && scaled_w_ == w && scaled_h_ == h)
      return scaled_pixels_.data();
    scaler_ = sws_getCachedContext(scaler_, shown_.width, shown_.height, AV_PIX_FMT_RGB32, w, h,
                                   AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return nullptr;
    scaled_pixels_.resize(static_cast<size_t>(w) * h);
    const uint8_t* in[4] = {reinterpret_cast<const uint8_t*>(shown_.pixels.data()), nullptr,
                            nullptr, nullptr};
    int in_strides[4] = {shown_.width * 4, 0, 0, 0};
    uint8_t* out[4] = {reinterpret_cast<uint8_t*>(scaled_pixels_.data()), nullptr, nullptr,
                       nullptr};
    int out_strides[4] = {w * 4, 0, 0, 0};
    sws_scale(scaler_, in, in_strides, 0, shown_.height, out, out_strides);
    scaled_number_ = shown_.number;
    scaled_w_ = w;
    scaled_h_ = h;
    return scaled_pixels_.data();
  }

  AudioOutput& audio_;
  // The decoder: the worker's while a video plays, the user-interface thread's otherwise.
  AVFormatContext* format_ = nullptr;
  AVCodecContext* video_codec_ = nullptr;
  AVCodecContext* audio_codec_ = nullptr;
  int video_index_ = -1, audio_index_ = -1;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  SwsContext* to_pixels_ = nullptr;
  SwrContext* resampler_ = nullptr;
  std::vector<int16_t> converted_;
  bool input_ended_ = false;
  int64_t decoder_at_ = -1;  // the frame the decoder gave last (-1: unknown)
  int64_t next_sound_us_ = -1;

  bool playing_ = false;
  int64_t start_ms_ = 0, start_frame_ = 0;
  SteadyClock::time_point play_clock_;
  std::shared_ptr<SampleQueue> sound_;
  std::thread worker_;
  std::mutex mutex_;  // guards queue_ and quit_
  std::condition_variable wake_;
  bool quit_ = false;
  std::deque<DecodedFrame> queue_;

  // The user-interface thread's.
  DecodedFrame shown_;
  SwsContext* scaler_ = nullptr;
  std::vector<uint32_t> scaled_pixels_;
  int64_t scaled_number_ = -1;
  int scaled_w_ = 0, scaled_h_ = 0;
};

class Videos : public DesktopVideo {
 public:
  explicit Videos(AudioOutput& audio) : audio_(audio) { av_log_set_level(AV_LOG_ERROR); }

  std::optional<std::pair<int, VideoStreamInfo>> open(const std::string& host_path) override {
    auto file = std::make_unique<VideoFile>(audio_);
    bool decodable = file->open_decoder(host_path);
    // The facts come from the header as on the headless side, so that the game's timing is the
    // same on both; a file FFmpeg cannot decode still lasts its length (and shows black).
    auto facts = probe_video(host_path);
    if (!facts && decodable) facts = file->decoder_facts();
    if (!facts) return std::nullopt;
    file->info = *facts;
    int handle = next_++;
    files_[handle] = std::move(file);
    return std::make_pair(handle, *facts);
  }

  void close(int handle) override { files_.erase(handle); }

  void play(int handle, int64_t frame) override {
    if (VideoFile* f = find(handle)) f->play(frame, backend().now_ms());
  }

  void stop(int handle) override {
    if (VideoFile* f = find(handle)) f->stop();
  }

  bool draw(int handle, int64_t frame, Surface& target, const Rect& dst,
            const Rect& clip) override {
    VideoFile* f = find(handle);
    return f && f->draw(frame, target, dst, clip);
  }

  int64_t next_frame_due() override {
    int64_t best = -1;
    for (auto& [handle, f] : files_) {
      if (!f->playing()) continue;
      int64_t next = f->last_marked + 1;
      if (next >= f->info.frame_count) continue;
      int64_t at = f->start_ms() + ((next - f->start_frame()) * f->info.us_per_frame + 999) / 1000;
      if (best < 0 || at < best) best = at;
    }
    return best;
  }

  bool frame_due(int64_t now) override {
    bool due = false;
    for (auto& [handle, f] : files_) {
      if (!f->playing()) continue;
      int64_t frame = f->start_frame() + (now - f->start_ms()) * 1000 / f->info.us_per_frame;
      frame = std::min(frame, f->info.frame_count - 1);
      if (frame > f->last_marked) {
        f->last_marked = frame;
        due = true;
      }
    }
    return due;
  }

 private:
  VideoFile* find(int handle) {
    auto it = files_.find(handle);
    return it == files_.end() ? nullptr : it->second.get();
  }

  AudioOutput& audio_;
  std::map<int, std::unique_ptr<VideoFile>> files_;
  int next_ = 1;
};

}  // namespace

std::unique_ptr<DesktopVideo> make_video_device(AudioOutput& audio) {
  return std::make_unique<Videos>(audio);
}

}  // namespace plat::desktop
