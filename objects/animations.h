// The play screen's scripted picture sequences: still frames, sounds and busy waits shown in the
// scene panel Plan(1), without any video. The enigma rooms' doors, the zoom between two scenes,
// the hover hint circle, the information centre's broadcast and the story's single moments. Each
// runs to its end inside the call (except where it hands over to a video or a timer); the turn
// arrows do nothing while one runs, and a missing frame or sound is skipped without leaving a
// lock set or a control disabled.
#pragma once

#include <string>

namespace orv {

// The door of the enigma room `s` ("SALLEA", "SALLEB", "SALLEX" or "SALLED") opens and the view
// zooms through it: into the enigma's scene ENIGMA<n>, or for the third enigma into its video.
void anim_abcd(const std::string& s);
// The door of the current enigma stage closes behind the player, who is back in its door scene.
void anim_inverse();
// The zoom from the picture still shown into the scene just read (a listed pair of scenes): two
// centred crops of the old picture stretched over the panel, then the new picture, which picload
// then does not load again. Without the new picture, nothing is drawn.
void zzz();
// The hint circle of a perceptive player over a zone at (x, y) of the scene panel: it shrinks to
// nothing about that point, once until the next scene click or turn.
void quilian(float x, float y);
// The information centre's broadcast `t` (1..3, the current news step) on its screen.
void centre_info(int t);
// The broadcast's presenter blinking `d` times over the sound `son` (played with the flags `w`,
// without the portrait's lip-sync), then the test card.
void meruk_vasquel(const std::string& son, int w, int d);
// Arms the murder animation: the crime timer shows its frames.
void killer();

// The story's single moments.
void roger_anim();      // the Cheval Blanc scene
void tombe_open();      // the tomb opened in the Morland cemetery
void animation_igor();  // Igor's shadow passing at the castle
void anim_veronique();  // the shield at Veronique's
void velo_ok();         // the bicycle made ready
void anim_hole();       // the hole opened
void anim_porte();      // the laboratory door opening
void magneto_bm();      // the tape recorder; the scene panel stays disabled for the caller

}  // namespace orv
