// The title window, the game program's first window.
#pragma once

#include "platform/forms.h"

namespace orv {

class Introd : public plat::Form {
 public:
  Introd();
  void Form_Load() override;
};

Introd& introd();

}  // namespace orv
