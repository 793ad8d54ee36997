#include "story/later.h"

#include "engine/not_built.h"

namespace orv {

void video_labo() { not_built_yet("video_labo"); }
void video_labo1() { not_built_yet("video_labo1"); }
void video_bad_enigma() { not_built_yet("video_bad_enigma"); }
void video_induite() { not_built_yet("video_induite"); }
void fuite_video() { not_built_yet("fuite_video"); }
void pj_talk() { not_built_yet("pj_talk"); }
void data_dialog() { not_built_yet("data_dialog"); }
void display_dialog() { not_built_yet("display_dialog"); }

}  // namespace orv
