/*
 * Runs a scripted table by turning each step, in table order, into a call on the scene view, the
 * portrait, the sound or the fades. No state is kept here between steps, so a picture put into
 * Plan(1) stays until something replaces or clears it.
 */
#include "flow/sequence.h"

#include <string>

#include "engine/game.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"
#include "story/fades.h"

namespace orv {
namespace {

void let_events_run(int times) {
  for (int i = 0; i < times; ++i) plat::do_events();
}

// The scene view keeps its picture when the frame cannot be loaded.
void show_frame(const std::string& path) {
  if (plat::Picture p = plat::load_picture(path)) game().Plan(1).set_picture(std::move(p));
  plat::do_events();
}

}  // namespace

void run_sequence(std::span<const Step> steps) {
  for (const Step& s : steps) {
    switch (s.kind) {
      case StepKind::kShow:
        // The path is built from s.file, so the two frame steps and the sound step need a non-null
        // file.
        show_frame(g.install_dir + s.file);
        break;
      case StepKind::kShowFromPlace:
        show_frame(g.place_dir + s.file);
        break;
      case StepKind::kClear:
        // Unlike a frame step, this one runs no events itself; painting the emptied view is left
        // to what follows.
        game().Plan(1).set_picture(nullptr);
        break;
      case StepKind::kWait:
        attente(s.amount);
        break;
      case StepKind::kPlay:
        play(g.install_dir + "sound\\" + s.file, static_cast<int>(s.amount));
        break;
      case StepKind::kHurtFace:
        show_hurt_face();
        break;
      case StepKind::kFace:
        show_player_face(static_cast<int>(s.amount));
        break;
      case StepKind::kFadeToBlack:
        fade_to_black();
        break;
      case StepKind::kFadeToWhite:
        fade_to_white();
        break;
      case StepKind::kLetEventsRun:
        let_events_run(static_cast<int>(s.amount));
        break;
    }
  }
}

}  // namespace orv
