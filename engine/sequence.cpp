/*
 * Plays a table of steps on the play screen, in order and within the call, so the caller resumes
 * after the last step. Pictures, sounds, waits and faces are handed to the engine's shared
 * routines, and a step can also call a routine of its own.
 */
#include "engine/sequence.h"

#include <string>

#include "engine/game.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"
#include "story/fades.h"

namespace orv::sequence {

void show_frame_at(const std::string& path) {
  if (plat::Picture p = plat::load_picture(path)) game().Plan(1).set_picture(std::move(p));
  // Runs even when the picture failed to load, so pending events are still handled at this step.
  plat::do_events();
}

void run_steps(std::span<const Step> steps) {
  Game& w = game();
  for (const Step& s : steps) {
    // Asked when the step's turn comes, so a condition sees what earlier steps changed.
    if (s.when && !s.when()) continue;
    switch (s.kind) {
      case StepKind::kFrame:
        show_frame_at(g.install_dir + s.file);
        break;
      case StepKind::kPlaceFrame:
        show_frame_at(g.place_dir + s.file);
        break;
      case StepKind::kClear:
        w.Plan(1).set_picture(nullptr);
        break;
      case StepKind::kWait:
        attente(s.amount);
        break;
      case StepKind::kSound:
        play(g.install_dir + "sound\\" + s.file, static_cast<int>(s.amount));
        break;
      case StepKind::kSprite:
        // An index without a control leaves the sprite's picture as it is.
        if (const int i = static_cast<int>(s.amount); w.Ani.has(i))
          w.Ani(0).set_picture(w.Ani(i).picture());
        break;
      case StepKind::kSpriteShown:
        w.Ani(0).set_visible(s.amount != 0);
        break;
      case StepKind::kCall:
        // Needs a routine set; Call() supplies it.
        s.call();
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
        for (int i = 0; i < static_cast<int>(s.amount); ++i) plat::do_events();
        break;
    }
  }
}

}  // namespace orv::sequence
