// JPEG pictures through libjpeg. libjpeg reports fatal errors through a callback that must not
// return, so decoding runs under setjmp; every C++ object that outlives a jump is owned by the
// caller of the jumping function, never by its own frame.
#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/codecs/formats.h"

namespace plat::codecs {

namespace {

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void on_fatal_error(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Warnings are ignored, except running out of data: libjpeg would pad a cut file with grey.
void on_message(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) on_fatal_error(info);
}

void on_output(j_common_ptr) {}

// A progressive file may hold any number of scans, each of which walks the whole picture; real
// encoders write about ten. More than this is damage, and decoding stops.
constexpr int kMaxScans = 100;

void on_progress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) on_fatal_error(info);
}

// What libjpeg may hold for one picture: its coefficients (two bytes per sample, three
// components at full resolution at most) and its working rows, with room to spare.
constexpr long kMaxDecoderMemory = static_cast<long>(kMaxPicturePixels) * 8;

struct JpegDecoder {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  jpeg_progress_mgr progress{};
  bool created = false;

  JpegDecoder() {
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = on_fatal_error;
    errors.manager.emit_message = on_message;
    errors.manager.output_message = on_output;
  }
  ~JpegDecoder() {
    if (created) jpeg_destroy_decompress(&info);
  }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;
};

// Fills `image` from `bytes`; false on any libjpeg error.
bool run_decoder(JpegDecoder& decoder, std::span<const uint8_t> bytes, ImageData& image) {
  jpeg_decompress_struct& info = decoder.info;
  if (setjmp(decoder.errors.jump)) return false;
  jpeg_create_decompress(&info);
  decoder.created = true;
  info.mem->max_memory_to_use = kMaxDecoderMemory;
  decoder.progress.progress_monitor = on_progress;
  info.progress = &decoder.progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!dimensions_ok(info.image_width, info.image_height)) return false;

  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  if (cmyk) {
    info.out_color_space = JCS_CMYK;
  } else {
    // Four bytes per pixel laid out so that a native uint32_t reads 0xAARRGGBB.
    info.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  }
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  if (!dimensions_ok(width, height)) return false;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height);

  if (!cmyk) {
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = reinterpret_cast<JSAMPROW>(image.pixels.data() +
                                                static_cast<size_t>(info.output_scanline) * width);
      jpeg_read_scanlines(&info, &row, 1);
    }
    return true;
  }

  // Adobe writes CMYK inverted; other writers store plain ink amounts.
  const bool inverted = info.saw_Adobe_marker;
  JSAMPARRAY buffer =
      (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, width * 4, 1);
  while (info.output_scanline < info.output_height) {
    uint32_t* dst = image.pixels.data() + static_cast<size_t>(info.output_scanline) * width;
    jpeg_read_scanlines(&info, buffer, 1);
    const JSAMPLE* src = buffer[0];
    for (int x = 0; x < width; ++x, src += 4) {
      uint32_t c = src[0], m = src[1], y = src[2], k = src[3];
      if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
      }
      dst[x] = argb(0xFF, c * k / 255, m * k / 255, y * k / 255);
    }
  }
  return true;
}

}  // namespace

std::optional<ImageData> decode_jpeg(std::span<const uint8_t> bytes) {
  JpegDecoder decoder;
  ImageData image;
  if (!run_decoder(decoder, bytes, image)) return std::nullopt;
  return image;
}

}  // namespace plat::codecs
