// The play screen's videos. Every video plays in the video layer `Savepic` (the window `MCIWnd1`,
// and `MCIWnd2` for the second enigma-3 video), in front of every other panel. A starter prepares
// the screen, sets the one video flag that names its video and starts playback; when the video
// stops, the dispatcher (Game::MCIWnd1_ModeChange) finds the flag and runs what follows.
#pragma once

#include <string>

namespace orv::coverage {
struct Table;
}

namespace orv {

// The video layer over the 540x340 viewport with `ff` (a full path) loaded; neither shown nor
// playing.
void prepare_video(const std::string& ff);

// Starters that follow the common pattern (steps listed in story/video.cpp).
void video_in();          // into the final room
void video_out();         // out of it
void video_salleout();    // out of the fifth room
void video_sallein();     // into the fifth room
void video_igor_hit();    // Igor's blow: an ending
void video_igor_sleep();  // Igor asleep
void pendule();           // the knock-out interludes before a wake-up
void pendule_paul();
void pendule_death();
void video_arrest();                   // the arrest before the interrogation
void video_tabac();                    // the tobacco shop
void video_inter();                    // the information centre
void video_app_orvan();                // Orvandesse appears before a conversation
void video_bad_enigma();               // the failed enigma: an ending
void video_ngm(const std::string& a);  // an enigma's video, "NGM<n>.avi"
void video_to_end();                   // towards the final puzzle
void video_water(int n, int act);      // object n from slot act used on the river
void video_induite();                  // the laboratory door

// Starters of their own.
void video_labo();                         // the new-game opening
void video_labo1(const std::string& fil);  // the trip into the laboratory (full path)
void fuite_video();                        // the escape after the murder
void video_mean(int m);                    // the "meanwhile" interludes, full screen
void video_camescope();                    // the camcorder, in a small window on the scene
void maison_tele();                        // the house television, with the cassette
void maison_tele_vide();                   // and without
void video_alex();                         // the kidnapping, during the opening conversation
void video_ngm3();                         // the second video of enigma 3, in MCIWnd2
void test_video_bmw();                     // the roadside car event, when it is due
void other_prison_darek();                 // Darek knocks the player out in the castle
void anim_induite();                       // the door video that ends the prologue
void fin_induite1();                       // and what follows it: the prologue's chapter screen
void jetter_maison();                      // thrown back to the house after the car

// The end-of-video dispatcher's rows and the video starters, in their order, for the report of
// the rows a run reached.
coverage::Table video_ends_table();
coverage::Table video_starters_table();

}  // namespace orv
