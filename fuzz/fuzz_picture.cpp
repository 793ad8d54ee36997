// Pictures: every decoder, chosen by the input's first byte, and the decoder's own telling of
// the format. Whatever comes out is a whole picture within the pixel budget.
#include "fuzz/fuzz_inputs.h"
#include "fuzz/fuzz_support.h"
#include "platform/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orv::fuzz::check;
  const std::vector<uint8_t> file = orv::fuzz::picture_file(data, size);
  const auto image = plat::decode_image(file);
  if (!image) return 0;
  check(plat::picture_size_ok(image->width, image->height), "size within the budget");
  check(image->pixels.size() == static_cast<size_t>(image->width) * image->height,
        "one pixel per place");
  bool some_clear = false;
  for (uint32_t pixel : image->pixels) some_clear |= (pixel >> 24) != 0xFF;
  check(image->has_alpha == some_clear, "has_alpha tells whether a pixel is see-through");
  check(image->hot_x >= 0 && image->hot_x < image->width && image->hot_y >= 0 &&
            image->hot_y < image->height,
        "hot spot inside the picture");
  return 0;
}
