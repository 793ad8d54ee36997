// The game's conversations in the dialogue box: the opening conversation with Orvandesse node by
// node, his single exchanges for each character and stage, Darek in the castle cell, and the
// police interrogation to its arrest and its release.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/lieux.h"
#include "engine/new_game.h"
#include "engine/not_built.h"
#include "engine/state.h"
#include "objects/use_object.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "story/conversations.h"
#include "story/dialogue.h"
#include "story/video.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tests/video_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using namespace testing;

// Plays the conversations by calling the functions that open them and then Phrases_Click, and
// checks the captions, the order of sounds in the trace and the time each exchange takes. The
// fixtures write generated voices of known lengths, so the expected times can be added up from
// voices, beats and pauses. Conversations covers Orvandesse and Darek with the box opened
// directly; Interrogation adds the police's files and comes in through the arrest video. Tests
// that load the play screen, show the map or reach the end screen do so inside run(), and read its
// trace afterwards.
constexpr int kSaid = 400;  // every voice of the player lasts 0.4 s here
constexpr int kBeat = 725;  // a beat of Orvandesse's lines
const std::string kCastle = kDisc + "chateau\\";
const std::string kEnd = kDisc + "END\\";

// Reads the platform's clock on both sides of the call. The step runs to its end in between, so
// waits inside it count, and what it leaves playing in the background does not.
int64_t timed(const std::function<void()>& step) {
  const int64_t start = plat::now_ms();
  step();
  return plat::now_ms() - start;
}

class Conversations : public VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    // The player's voices, and those of the others (which play while the texts show).
    for (const char* v :
         {"_who.wav",    "_where.wav", "_why.wav",   "_malv.wav", "_whatdo.wav", "_moi.wav",
          "_pmoi.wav",   "_nogo.wav",  "_aurev.wav", "_oui.wav",  "_ok.wav",     "_lamort.wav",
          "sphere1.wav", "84.wav",     "831.wav",    "832.wav",   "82.wav",      "801.wav",
          "802.wav",     "64.wav",     "63.wav",     "62.wav",    "61.wav",      "60.wav"})
      machine.write(kInstall + "sound\\" + v, plat::make_wave(kSaid, 440));
    // At 3000 ms these outlast the short answers. The click on the first node takes 2100 ms in
    // all, which shows that the box waits for the beats and not for the end of the voice.
    for (const char* v :
         {"orv.wav",      "orv0.wav",    "orv1.wav", "orv3.wav",     "orv4.wav", "orv5.wav",
          "_orvdrom.wav", "orv9.wav",    "orv8.wav", "orv10.wav",    "ouxi.wav", "_lucorv.wav",
          "_vivlion.wav", "mission.wav", "x.wav",    "thanatos.wav", "_d5.wav",  "_d4.wav",
          "_d3.wav",      "_d2.wav",     "_d1.wav",  "_d0.wav"})
      machine.write(kInstall + "sound\\" + v, plat::make_wave(3000, 220));
    // The police's voices are the ones played to their end, with sound flag 0.
    for (const char* v : {"p7.wav", "p6.wav", "p5.wav", "p4.wav", "p2.wav", "p1.wav", "p0.wav"})
      machine.write(kInstall + "sound\\" + v, plat::make_wave(600, 260));
    machine.write(kInstall + "video\\enleve.avi", video_of(15));
  }

  // The box open on the play screen driven directly, with nothing left from another conversation.
  void box_open(int kind, const std::string& who) {
    // Called first, so that nothing it sets can overwrite the fields assigned below.
    in_laboratory();
    g.player_char = who;
    g.dialog_kind = static_cast<int16_t>(kind);
    Game& w = game();
    w.choice_busy = 0;
    // -1 is the set value of this flag; closing the box puts it back to 0.
    w.dialog_open = -1;
    w.Boitedial.move(0, 0);
    w.Boitedial.set_visible(true);
  }
};

TEST_F(Conversations, TheOpeningConversationNodeByNode) {
  box_open(0, "MARI");
  Game& w = game();
  // These two calls bring the box to node 1, the one node of this walk that offers two choices.
  data_dialog();
  init_dialog();
  EXPECT_EQ(w.PNJ.caption(), "Je vous attendais");
  EXPECT_EQ(w.Phrases(1).caption(), "Qui etes vous?");
  EXPECT_EQ(w.Phrases(2).caption(), "Où suis-je?");
  EXPECT_TRUE(w.Phrases(2).visible());

  // One click on choice 1: the node it is made at, the voices and the text it brings, and the
  // choice offered next.
  struct Step {
    int node;
    const char* said;
    const char* voice;  // his answer's
    const char* answer;
    int beats;
    const char* then;  // the next node's choice
  };
  // The path taken by choice 1 at every node: 1, 3, 4, 5, 6, 8, 9, 10. Nodes 2 and 7 are not on
  // it. Each row depends on the row before having moved dialog_node on.
  const Step steps[] = {
      {1, "_who.wav", "orv0.wav", "Je suis l'Orvandesse et vous êtes dans mon laboratoire", 2,
       "Pourquoi suis-je ici?"},
      {3, "_why.wav", "orv3.wav",
       "Des vivants malveillants sont à la recherche de l'ozmire.Arrêtez-les", 8,
       "Des vivants malveillants?"},
      {4, "_malv.wav", "orv4.wav", "Oui, Darek et Jean Vernon", 4, "Que dois je faire?"},
      {5, "_whatdo.wav", "orv5.wav",
       "Vous n'avez pas le choix. Vous devez partir à la recherche de l'ozmire", 8,
       "Aller sur place? moi?"},
      {6, "_moi.wav", "_orvdrom.wav", "Mon esprit vous accompagne dans cette quête", 3,
       "Pourquoi moi?"},
      {8, "_pmoi.wav", "orv9.wav", "Vous devrez repondre vous même à cette question", 2,
       "Je ne veux pas y aller"},
      {9, "_nogo.wav", "orv8.wav",
       "C'est à vous de proteger le secret.D'autres sont en danger.Regardez..", 6,
       "Que dois je faire?"},
      {10, "_whatdo.wav", "orv10.wav", "Vous devez partir maintenant", 2, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE("node " + std::to_string(s.node));
    // Asserted, because with the box at another node the rest of the row would compare the wrong
    // texts.
    ASSERT_EQ(w.dialog_node, s.node);
    start_trace();
    // Node 1 takes 400 + 250 + 2 * 725 = 2100 ms. Node 10 has as many beats and the closing pause
    // on top, 4100 ms.
    const int64_t took = timed([&] { w.Phrases_Click(1); });
    // The player's voice, a quarter second, his answer's voice and its beats; then the
    // kidnapping's start or, at the end, 2 s before the box closes.
    EXPECT_TRUE(in_order(events(), {sound(s.said, 2), sound(s.voice, 1)})) << joined(events());
    // Starting the video adds time of its own, so there is just a lower bound here: 400 + 250 + 6
    // * 725 = 5000 ms.
    if (s.node == 9)
      EXPECT_GT(took, kSaid + 250 + s.beats * kBeat);
    else
      EXPECT_EQ(took, kSaid + 250 + s.beats * kBeat + (s.then ? 0 : 2000));
    // The last answer closes the box, so there is no next choice to look at. The closed state is
    // checked after the loop.
    if (!s.then) break;
    EXPECT_EQ(w.PNJ.caption(), s.answer);
    if (s.node == 9) {
      // The kidnapping is seen before the last node's choice comes.
      EXPECT_EQ(w.playing_kidnap, -1);
      EXPECT_TRUE(traced("video MCIWnd1 file " + quoted(kInstall + "video\\enleve.avi")));
      EXPECT_FALSE(w.Phrases(1).visible());
      // Reports the video as stopped, which is what lets the conversation continue; until then the
      // choice stays hidden.
      w.MCIWnd1_ModeChange(kStopped);
    }
    EXPECT_EQ(w.Phrases(1).caption(), s.then);
    EXPECT_TRUE(w.Phrases(1).visible());
    EXPECT_FALSE(w.Phrases(2).visible());
  }
  EXPECT_FALSE(w.Boitedial.visible());
  EXPECT_EQ(w.dialog_open, 0);
  EXPECT_EQ(g.lab_exit_open, -1);
}

TEST_F(Conversations, EveryLoadOfThePlayScreenStartsTheOpeningConversationAfresh) {
  run([] {
    Game& w = game();
    // Three tables are spoiled on purpose, so that values surviving from the old screen would show
    // up after the reload. The indices are the choice and then the node; choice_count takes the
    // node alone.
    w.choice_text.set(1, 1, "left from another game");
    w.choice_next.set(1, 3, 0);
    w.choice_count.set(1, 0);
    w.unload();
    load_fresh_play_screen("ALIC");
    EXPECT_EQ(w.choice_text(1, 1), "Qui etes vous?");
    // Choice 1 of node 3 leads to node 4; the 0 written above must be gone.
    EXPECT_EQ(w.choice_next(1, 3), 4);
    EXPECT_EQ(w.choice_count(1), 2);
    EXPECT_EQ(g.dialog_kind, 0);
    // Nodes that no path reaches stay empty.
    for (int node : {0, 2, 7}) EXPECT_EQ(w.choice_count(node), 0) << node;
  });
}

TEST_F(Conversations, EachSingleExchangeSaysItsLineAndClosesOnItsReply) {
  // One exchange: who plays, the kind of dialogue, the stage, his line with its voice and beats,
  // and the player's single reply. The stage makes a difference for kind 12 and is 0 in the other
  // rows.
  struct Case {
    const char* who;
    int kind;
    int16_t stage;
    const char* line;
    const char* voice;  // his, "" none
    int beats;
    const char* reply;
    const char* reply_voice;
  };
  // The player decides the wording: "prêt" for MARC against "prête" for the women, and other
  // replies in kinds 2 and 13. In kind 12, stages 1 to 4 each have a line, while 0, 5, -1 and
  // 32767 give an empty line, no voice and no wait, but still a reply that closes the box.
  const Case cases[] = {
      {"ALIC", 1, 0, "Vous n'êtes pas prête", "ouxi.wav", 3, "Au révoir", "_aurev.wav"},
      {"MARI", 1, 0, "Vous n'êtes pas prête", "ouxi.wav", 3, "Au révoir", "_aurev.wav"},
      {"MARC", 1, 0, "Vous n'êtes pas prêt", "ouxi.wav", 3, "Au révoir", "_aurev.wav"},
      {"MARI", 2, 0, "Cherchez d'abord le livre de Luc", "_lucorv.wav", 2, "Oui", "_oui.wav"},
      {"PAUL", 2, 0, "Cherchez d'abord le livre de Luc", "_lucorv.wav", 2, "Ok", "_ok.wav"},
      {"MARC", 5, 0, "Vous devez créer l'ozmire", "mission.wav", 4, "Ok", "_ok.wav"},
      {"ALIC", 12, 1, "La Sphère n'est pas loin. Utilisez là judicieusement", "x.wav", 3,
       "Une sphère? Pourquoi faire?", "sphere1.wav"},
      {"PAUL", 12, 2, "Vous êtes sur la voie de l'ozmire", "mission.wav", 4, "Ok", "_ok.wav"},
      {"MARI", 12, 3, "La vie, la mort... Vous devrez choisir", "thanatos.wav", 4, "Ok", "_ok.wav"},
      {"MARC", 12, 4, "De l'ozmire votre vie dépend à présent", "mission.wav", 4, "Ok", "_ok.wav"},
      // A stage that a save file may hold but the hints do not know.
      {"MARC", 12, 0, "", "", 0, "Ok", "_ok.wav"},
      {"MARC", 12, 5, "", "", 0, "Ok", "_ok.wav"},
      {"MARC", 12, -1, "", "", 0, "Ok", "_ok.wav"},
      {"MARC", 12, 32767, "", "", 0, "Ok", "_ok.wav"},
      {"ALIC", 13, 0, "Vous devrez affronter la mort", "thanatos.wav", 4, "La mort?",
       "_lamort.wav"},
      {"MARC", 13, 0, "Vous devrez affronter la mort", "thanatos.wav", 4, "Oui", "_oui.wav"},
      {"PAUL", 13, 0, "Vous devrez affronter la mort", "thanatos.wav", 4, "Oui", "_oui.wav"},
  };
  Game& w = game();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.who) + " kind " + std::to_string(c.kind) + " stage " +
                 std::to_string(c.stage));
    box_open(c.kind, c.who);
    g.enigma_stage = c.stage;
    const int64_t took = timed(init_dialog0);
    // Three beats make 3 * 725 = 2175 ms. A row without a line must take no time at all.
    EXPECT_EQ(took, c.beats * kBeat);
    EXPECT_EQ(traced(sound(c.voice, 1)), *c.voice != 0);
    // The voice must be the single event of the opening; a row without one leaves the trace empty.
    EXPECT_EQ(events().size(), *c.voice ? 1u : 0u) << joined(events());
    EXPECT_EQ(w.PNJ.caption(), c.line);
    EXPECT_EQ(w.Phrases(1).caption(), c.reply);
    EXPECT_TRUE(w.Phrases(1).visible());
    EXPECT_FALSE(w.Phrases(2).visible());
    // Kind 12 stores the stage as it is, even one outside 1 to 4.
    EXPECT_EQ(g.sphere_offered, c.kind == 12 ? c.stage : 0);

    start_trace();
    w.Phrases_Click(1);
    // The reply's voice has to be the very first event of the click, ahead of anything that
    // closing the box may cause.
    EXPECT_EQ(events().front(), sound(c.reply_voice, 2));
    EXPECT_FALSE(w.Boitedial.visible());
    EXPECT_EQ(w.dialog_open, 0);
    EXPECT_EQ(g.death_warning_given, c.kind == 13 ? -1 : 0);
  }
}

TEST_F(Conversations, TheGuardianDoorSpeaksAtOnceWhileItsSceneIsRead) {
  write_scene(machine, kLabo, "FINC5B");
  machine.write(kDisc + "dial\\a.bit", plat::encode_bmp(*solid(800, 600, 0xFF302048)));
  box_open(0, "ALIC");
  // box_open has opened the box. It is closed again so that the checks below prove that
  // porte_gardien opens it by itself.
  game().Boitedial.set_visible(false);
  game().dialog_open = 0;
  // Flasks held but no goblets: this state leads to dialogue kind 1, "not ready", and not to the
  // video named below.
  g.flasks_held = -1;
  g.goblets_held = 0;
  porte_gardien();
  Game& w = game();
  EXPECT_EQ(g.dialog_kind, 1);
  EXPECT_TRUE(w.Boitedial.visible());
  EXPECT_TRUE(traced("picture Game.Boitedial " + quoted(kDisc + "dial\\a.bit")));
  EXPECT_FALSE(traced("video MCIWnd1 file " + quoted(kInstall + "video\\apporvan.avi")));
  // The voice comes before the scene is shown, so the guardian is already speaking while the
  // descriptor and picture are read.
  EXPECT_TRUE(in_order(events(), {sound("ouxi.wav", 1), shown(kLabo, "FINC5B")}));
  EXPECT_EQ(w.PNJ.caption(), "Vous n'êtes pas prête");
  EXPECT_EQ(w.Phrases(1).caption(), "Au révoir");
  EXPECT_EQ(w.reply_voice, kInstall + "sound\\_aurev.wav");
}

TEST_F(Conversations, TheBookGoesToTheGuardianAndTheInformationCentreFollows) {
  machine.write(kInstall + "video\\inter.avi", video_of(15));
  box_open(3, "PAUL");
  g.inventory.fill(-1);
  g.inventory_last = -1;
  // Starting from -1, the increment before each store fills slots 0, 1 and 2 and leaves
  // inventory_last at 2.
  for (int16_t n : {16, 8, 9}) g.inventory[++g.inventory_last] = n;
  g.selected_slot = 0;
  init_dialog0();
  Game& w = game();
  EXPECT_EQ(w.PNJ.caption(), "Donnez-moi le livre de Luc");
  EXPECT_EQ(w.Phrases(1).caption(), "Ok");
  start_trace();
  w.Phrases_Click(1);
  EXPECT_TRUE(in_order(events(), {sound("_ok.wav", 2), "picture Game.Plan(1) \"\"",
                                  "video MCIWnd1 file " + quoted(kInstall + "video\\inter.avi")}))
      << joined(events());
  // Object 16 has left slot 0 and the others have moved down: 16, 8, 9 becomes 8, 9 and the last
  // index goes from 2 to 1.
  EXPECT_EQ(g.inventory_last, 1);
  EXPECT_EQ(g.inventory[0], 8);
  EXPECT_EQ(g.inventory[1], 9);
  // The selected slot was the one given away. Had it stayed 0, it would now point at object 8.
  EXPECT_EQ(g.selected_slot, -1);
  EXPECT_FALSE(w.Boitedial.visible());
  EXPECT_EQ(w.dialog_open, 0);
  EXPECT_EQ(w.playing_inter, -1);
  EXPECT_EQ(g.mission_given, -1);
}

TEST_F(Conversations, DarekTauntsThePlayerInTheCellUntilTheCellShowsAgain) {
  machine.write(kDisc + "dial\\d.bit", plat::encode_bmp(*solid(800, 600, 0xFF402018)));
  machine.write(kCastle + "prisdar.bit", plat::encode_bmp(*solid(640, 480, 0xFF201010)));
  machine.write(kInstall + "sound\\hit.wav", plat::make_wave(300, 100));
  write_scene(machine, kCastle, "PRISON07");
  // Indexed by the number of the line, which counts down: 5 is his opening line, 4 to 1 are his
  // answers and 0 is the laugh that ends the talk. The beats below use the same index.
  const char* darek[] = {"Ha.. Ha.. Ha..",
                         "Crève dans ton trou!",
                         "Je serais bientôt éternel. Et plus personne ne m'en empêchera",
                         "Tu sortiras quand tu m'auras donné la suite de 5 chiffres",
                         "Tiens-toi tranquille! Si tu veux rester en vie",
                         "Tiens-toi tranquille!"};
  const int beats[] = {0, 2, 7, 6, 4, 2};
  struct Who {
    const char* who;
    std::vector<std::string> lines;  // k = 4 down to 0
  };
  const Who players[] = {
      {"ALIC",
       {"Laissez-moi sortir", "Rendez-moi mes affaires", "Allez vous faire soigner,psychopathe..",
        "La police vous retrouvera", "Vous êtes le mal en personne"}},
      {"MARI",
       {"Laissez-moi sortir", "Je veux sortir", "Plutôt mourir", "Tu as déjà perdu",
        "On verra bien"}},
      {"PAUL",
       {"Libère-moi tout de suite", "Tu va faire ça tout seul?", "Tu peux rêver",
        "Espèce de salaud", "On se reverra ordure"}},
      {"MARC",
       {"Libèrez-moi immédiatement", "Assassin", "Les 5 chiffres pourquoi faire?", "On verra bien",
        "Vous allez sûrement mourir avant moi"}},
  };
  Game& w = game();
  for (const Who& p : players) {
    SCOPED_TRACE(p.who);
    box_open(0, p.who);
    // Closed again, because app_darek has to open the box itself.
    w.Boitedial.set_visible(false);
    w.dialog_open = 0;
    g.place_dir = kCastle;
    // The blow, his picture for a second, then the box on his picture and his first line, with
    // two beats of 0.525 s and a last quarter second.
    EXPECT_EQ(scene_timeline(app_darek),
              (std::vector<std::string>{"0 sound hit 0", "300 pic prisdar", "1300 sound _d5 1",
                                        "2600 end"}));
    // Apart from the times above: the blow lasts 300 ms and the picture stands for 1000, so his
    // voice starts at 1300; two beats and the last pause, 2 * 525 + 250, bring the end to 2600.
    EXPECT_TRUE(traced("picture Game.Boitedial " + quoted(kDisc + "dial\\d.bit")));
    EXPECT_TRUE(w.Boitedial.visible());
    EXPECT_EQ(g.darek_prison_talk_done, -1);
    EXPECT_EQ(w.PNJ.caption(), darek[5]);
    EXPECT_EQ(w.Phrases(1).caption(), p.lines[0]);
    for (int k = 4; k >= 0; --k) {
      SCOPED_TRACE("line " + std::to_string(k));
      start_trace();
      const int64_t took = timed([&] { w.Phrases_Click(1); });
      // The number joins both voices: for k = 4 the player says 64.wav and Darek answers with
      // _d4.wav.
      EXPECT_TRUE(in_order(events(), {sound("6" + std::to_string(k) + ".wav", 2),
                                      sound("_d" + std::to_string(k) + ".wav", 1)}));
      EXPECT_EQ(w.PNJ.caption(), darek[k]);
      if (k > 0) {
        EXPECT_EQ(took, kSaid + beats[k] * 525 + 250);
        EXPECT_EQ(w.Phrases(1).caption(), p.lines[5 - k]);
        EXPECT_TRUE(w.Phrases(1).visible());
      } else {
        // No beat for his laugh: the cell shows again while it plays.
        EXPECT_LT(took, kSaid + 3000);
        EXPECT_TRUE(traced(shown(kCastle, "PRISON07")));
        EXPECT_FALSE(w.Phrases(1).visible());
        EXPECT_FALSE(w.Boitedial.visible());
        EXPECT_EQ(w.dialog_open, 0);
      }
    }
  }
}

// Adds the two arrest videos, the police's picture for the box and the pictures and sound of the
// jail ending. Its tests run the whole program through run(), and interrogate() is called from
// inside that run.
class Interrogation : public Conversations {
 protected:
  void SetUp() override {
    Conversations::SetUp();
    machine.write(kInstall + "video\\policeF.avi", video_of(15));
    machine.write(kInstall + "video\\policeH.avi", video_of(15));
    machine.write(kDisc + "dial\\p.bit", plat::encode_bmp(*solid(800, 600, 0xFF203040)));
    machine.write(kEnd + "jail.bit", plat::encode_bmp(*solid(800, 600, 0xFF602020)));
    machine.write(kInstall + "sound\\finale.wav", plat::make_wave(500, 200));
    // Gives Image2(0) a picture of its own, with which the picture of Deathplan is compared when
    // the map comes up.
    store_picture("Image2_0", 0xFF00FF00);
  }

  // The arrest video ended and the interrogation begun, then `choices` clicked; what the police
  // answered each time.
  std::vector<std::string> interrogate(const std::vector<int>& choices) {
    Game& w = game();
    g.place_dir = kDisc + "maison\\";
    video_arrest();
    EXPECT_EQ(w.playing_arrest, -1);
    // Stands for the end of the arrest video. The box opens in answer to this call, so it must
    // come before the first choice.
    w.MCIWnd1_ModeChange(kStopped);
    EXPECT_TRUE(w.Boitedial.visible());
    EXPECT_EQ(w.PNJ.caption(), "Bon maintenant avouez!");
    std::vector<std::string> answers;
    for (int choice : choices) {
      plat::trace::clear_captured();
      // Both voices are looked up before the click, because the click moves dialog_node on and the
      // same lookup afterwards would name the next node's voices.
      const std::string said = w.choice_voice(choice, w.dialog_node);
      const std::string answer = w.answer_voice(choice, w.dialog_node);
      w.Phrases_Click(choice);
      // The player's voice, three quarters of a second, the police's to its end.
      EXPECT_TRUE(in_order(events(), {sound(said, 2), sound(answer, 0)})) << joined(events());
      // Read after the click has returned. A choice that ends the interrogation may have emptied
      // the caption by then.
      answers.push_back(w.PNJ.caption());
    }
    return answers;
  }
};

TEST_F(Interrogation, ThePoliceHearWomenAndMenSayTheyAreInnocent) {
  const std::pair<const char*, const char*> cases[] = {{"MARI", "Je suis innocente"},
                                                       {"ALIC", "Je suis innocente"},
                                                       {"PAUL", "Je suis innocent"},
                                                       {"MARC", "Je suis innocent"}};
  for (auto [who, words] : cases) {
    SCOPED_TRACE(who);
    // Must be set before run(), which loads the play screen for this player.
    player = who;
    const std::string trace = run([&] {
      start_trace();
      // With no choices, this goes as far as the police's first line and the player's first
      // phrase.
      interrogate({});
      EXPECT_EQ(game().Phrases(1).caption(), words);
      EXPECT_FALSE(game().Phrases(2).visible());
    });
    // The search is for the longer word, since "innocent" is also found inside "innocente" and
    // would match for everyone.
    const std::string video =
        std::string(words).find("innocente") != std::string::npos ? "policeF.avi" : "policeH.avi";
    EXPECT_TRUE(
        in_order(trace_events(trace),
                 {"video MCIWnd1 file " + quoted(kInstall + "video\\" + video),
                  "picture Game.Boitedial " + quoted(kDisc + "dial\\p.bit"), sound("p7.wav", 0)}));
    // Called by hand to clear up between two program runs in one test. GoogleTest calls it once
    // more after the body, so TearDown has to bear repeated calls.
    TearDown();
  }
}

TEST_F(Interrogation, NotKnowingHerAndAskingToMeetTheWitnessesLetsThePlayerGo) {
  write_scene(machine, kDisc + "maison\\", "MAISON02");
  // What holds when the travel map first shows.
  struct AtTheMap {
    bool seen = false, meter_running = true, box_shown = true;
    int16_t dialog_open = -1, arrest_stage = 0, chapter_stage = 0;
    bool meter_safe = false;
  } at_map;
  present_frames_to([&](const plat::Surface&) {
    Game& w = game();
    // Called for each presented frame; it keeps the first one in which the map is visible. Later
    // frames must not overwrite it, as the click on the map changes the state again.
    if (at_map.seen || !lieux().visible()) return;
    at_map = {true,
              w.MortTimer.enabled(),
              w.Boitedial.visible(),
              w.dialog_open,
              g.arrest_stage,
              g.chapter_stage,
              w.Deathplan.picture() == w.Image2(0).picture()};
  });
  // Set as the last act of the body. The asserts inside run() cannot stop the outer test, and this
  // tells whether the interrogation returned at all.
  bool done = false;
  const std::string trace = run(
      [&] {
        Game& w = game();
        // Started here so that finding it stopped at the map is a change made by the release.
        // Likewise chapter_stage starts at 2 and must have become 3.
        w.MortTimer.set_enabled(true);
        g.chapter_stage = 2;
        start_trace();
        EXPECT_EQ(interrogate({1, 2, 2}),
                  (std::vector<std::string>{
                      "Pourquoi avez vous tué Veldrine Marsaune?",
                      "Pourtant des témoins vous ont vu rôder dans les parages",
                      "",  // emptied as the travel map comes
                  }));
        EXPECT_EQ(w.police_outcome, -99);
        done = true;
      },
      // The house's hotspot of the map, which is centred.
      {"wait 1", "click 600 437", "wait 1"}, false);
  ASSERT_TRUE(done) << trace;
  EXPECT_TRUE(at_map.seen);
  EXPECT_FALSE(at_map.meter_running);
  EXPECT_TRUE(at_map.meter_safe);
  EXPECT_FALSE(at_map.box_shown);
  EXPECT_EQ(at_map.dialog_open, 0);
  EXPECT_EQ(at_map.arrest_stage, 2);
  EXPECT_EQ(at_map.chapter_stage, 3);
  // The map is loaded and unloaded before the scene is shown: the click on the house's hotspot is
  // what leads to MAISON02.
  EXPECT_TRUE(
      in_order(trace_events(trace), {sound("802.wav", 2), sound("p0.wav", 0), "load Lieux",
                                     "unload Lieux", shown(kDisc + "maison\\", "MAISON02")}))
      << trace;
  EXPECT_EQ(g.place_dir, kDisc + "maison\\");
}

TEST_F(Interrogation, EveryOtherWayEndsInJail) {
  // The choices that lead up to the decisive one, and what the police answer to each.
  struct Way {
    std::vector<int> choices;  // before the last, which is choice 1 at node 3 or 4
    std::vector<std::string> answers;
  };
  // The second way shares its first two choices with the release, 1 and 2. There a third choice of
  // 2 sets the player free; here a 1 at the same node leads to jail.
  const Way ways[] = {
      {{1, 1, 1},
       {"Pourquoi avez vous tué Veldrine Marsaune?", "Donc vous la connaissiez",
        "Des témoins vous ont vu avec elle"}},
      {{1, 2},
       {"Pourquoi avez vous tué Veldrine Marsaune?",
        "Pourtant des témoins vous ont vu rôder dans les parages"}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.choices.size());
    // What the screen shows above the box's band as the end screen's caption comes up.
    uint32_t under_the_caption = 0;
    // Registered anew in each round, since it refers to a variable of the round. It takes the
    // pixel at x = 400 in row 100 from the first frame with the caption; 0 means not taken yet,
    // which works because the jail picture's colour is not 0.
    present_frames_to([&](const plat::Surface& screen) {
      if (game().Game_Over.visible() && under_the_caption == 0)
        under_the_caption = screen.row(100)[400];
    });
    const std::string trace = run(
        [&] {
          start_trace();
          EXPECT_EQ(interrogate(way.choices), way.answers);
          Game& w = game();
          // Both ways arrive at this same phrase and answer. They are checked before the click,
          // because the click ends the game.
          EXPECT_EQ(w.choice_text(1, w.dialog_node),
                    "Il est impossible qu'on m'ait vu auparavant...");
          EXPECT_EQ(w.answer_text(1, w.dialog_node), "Vos dires seront facilement vérifiables...");
          w.Phrases_Click(1);
        },
        {}, false);
    // The end screen comes in front of the box, then the title.
    EXPECT_EQ(under_the_caption, 0xFF602020u);
    // The whole run's events, read from the returned trace. Within this block the name hides the
    // helper events().
    const std::vector<std::string> events = trace_events(trace);
    EXPECT_TRUE(in_order(events, {sound("801.wav", 2), sound("p1.wav", 0),
                                  "picture Game.Plan(0) " + quoted(kEnd + "jail.bit"),
                                  sound("finale.wav", 0), "load Introd", "unload Game"}))
        << trace;
    EXPECT_EQ(g.game_status, 4);
    EXPECT_EQ(g.arrest_stage, 0);  // a new game's record
    EXPECT_EQ(g.inventory_last, -1);
    TearDown();
  }
}

}  // namespace
}  // namespace orv
