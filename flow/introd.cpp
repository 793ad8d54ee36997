#include "flow/introd.h"

namespace orv {

Introd::Introd() : plat::Form("Introd") {}

void Introd::Form_Load() { show(); }

Introd& introd() {
  static Introd window;
  return window;
}

}  // namespace orv
