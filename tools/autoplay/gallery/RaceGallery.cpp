/*
 * Photographs the word race from its poster to its rewards, and then the mail and the name editor.
 * What the game would normally get from the calendar, a past race or a remote configuration is put
 * in place beforehand: through the clock, by editing the player, or by writing into
 * FirebaseManager.
 */
#include "foundation/Analytics.h"
#include "foundation/GameUser.h"
#include "meta/mail/UIEmail.h"
#include "online/FirebaseManager.h"
#include "shell/UIControl.h"
#include "tools/autoplay/gallery/Gallery.h"
#include "tools/driver/Player.h"

namespace {

void running(Gallery& gallery) {
  // The clock starts on a race day, which is what brings up the poster.
  Driver& game = gallery.start({.level = 74, .clock = day::race});
  gallery.shoot("poster");
  game.tap("racePoster/go");
  Player player{game};
  player.playLevels();
  gallery.shoot("in-level");
  player.tap("raceEntry/race");
  game.tap("raceStandings/row0/gift");
  gallery.shoot("standings");
  game.turnWheel(Driver::centreOf(game.waitFor("raceStandings/scroll")), -9);
  gallery.shoot("standings-end", 1.5f);
}

// Shows the end of a race without playing one, by marking the player as a participant with the
// given score. The name only tells the pictures apart: first gives result-first and rewards-first.
// The rewards are waited for whatever the score, so a run that offers none ends in Stalled.
void finished(Gallery& gallery, const std::string& name, int score) {
  Driver& game = gallery.start({.level = 74, .edit = [score](GameUser& player) {
                                  player.isInChampionshipSpellOut = true;
                                  player.spellScore = score;
                                }});
  gallery.shoot("result-" + name, 1);
  game.tap("raceResult/continue");
  game.waitFor("raceRewards/collect");
  gallery.shoot("rewards-" + name);
}

void mail(Gallery& gallery) {
  Driver& game = gallery.start({.level = 12});
  // The text goes through fmt, so doubled braces come out as single ones and the lone {} takes the
  // device id, which addresses the bundle to this player. The update text below is not formatted
  // and has plain braces.
  FirebaseManager::Instance().Distribution_of_rewards = fmt::format(
      R"({{"Bundle_1":{{"order_id":1,"user_id":"{}","coin":500,"hint":3,"hummer":2,"rocket":1}}}})",
      TAEvent::DeviceID());
  FirebaseManager::Instance().need_Update = R"({"Update":{"version":"99999999"}})";
  ui().uIEmail->checkFirebaseRemoteConfig();
  gallery.shoot("reward");
  game.tap("mail/collect");
  game.waitUntilGone("mail");
  // Both messages were set before the first check, which showed the reward. With that collected
  // and its panel gone, the same call gets to the update.
  ui().uIEmail->checkFirebaseRemoteConfig();
  gallery.shoot("update");
}

void nameEditor(Gallery& gallery) {
  Driver& game = gallery.start({.level = 74, .edit = [](GameUser& player) { player.isShowRename = true; }});
  game.tap("home/rank");
  game.tap("nameEditor/avatar6");
  game.tap("nameEditor/name");
  game.tap("nameEditor/confirm");
  gallery.shoot("name-editor");
}

const Gallery::Area race{"race", [](Gallery& gallery) {
                           running(gallery);
                           finished(gallery, "first", 99'999);
                           finished(gallery, "last", 0);
                         }};
// The name editor belongs to this area, so it is photographed with the mail and not with the race.
const Gallery::Area messages{"mail", [](Gallery& gallery) {
                               mail(gallery);
                               nameEditor(gallery);
                             }};

}  // namespace
