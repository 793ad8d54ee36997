#include "story/later.h"

namespace orv {

void video_labo() {}
void video_labo1() {}
void video_bad_enigma() {}
void video_induite() {}
void fuite_video() {}
void pj_talk() {}
void data_dialog() {}
void display_dialog() {}

}  // namespace orv
