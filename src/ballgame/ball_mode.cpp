/*
 * Runs a ball match from the creation of its scene to the restart line. Creation loads the stored
 * settings first, because the pigs take their hit points from them, then makes the pigs, the score
 * panel and the side buttons, and opens the settings menu unless the match was joined. After that
 * the respawn count drives the match: when it runs out, dead pigs return and a new serve may
 * follow. The turn to serve is kept in serveTo and passes on with each ball.
 */
#include "ballgame/ball_mode.h"

#include "ballgame/ball.h"
#include "ballgame/ball_button.h"
#include "ballgame/ball_client.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_menus.h"
#include "ballgame/ball_score.h"
#include "ballgame/mp_control.h"
#include "ballgame/score_line.h"
#include "combat/items/pogo_stick.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/startup/config.h"
#include "engine/keys.h"
#include "flow/spawn_control.h"
#include "frontend/skins.h"

namespace {

double Middle() { return eng::TheWorld().SceneWidth() / 2; }

BallButton& MakeButton(int id, int side) {
  BallButton& button = eng::Create<BallButton>(Middle() + side * BallButton::kFromMiddle,
                                               global.groundPos + BallButton::kBelowGroundPos);
  button.ID = id;
  return button;
}

}  // namespace

void BallMode::OnCreate() {
  // The cast assigns the settings base alone; the scores, the wait and the other match state keep
  // their initial values.
  static_cast<BallSettings&>(*this) = BallSettingsRead();
  const Config* config = ConfigInstance();
  for (int slot : {0, 1}) {
    BallModeCreatePlayer(*this, slot, config ? config->skins[static_cast<std::size_t>(slot)] : "default", playerHp);
  }
  serveTo = static_cast<int>(eng::IRandom(1));
  eng::Create<SpawnControl>(0, 0);
  eng::Create<BallScore>(0, 0);
  b1 = MakeButton(0, -1);
  b2 = MakeButton(1, 1);
  if (config && config->type == kTypeJoined) {
    // Overrides the stored choice. A joiner gets no settings menu, as its match settings come from
    // the lobby owner.
    buttons = kButtonsAddScore;
    eng::Create<ScoreLine>(Middle(), global.ground + 12);
  } else {
    BallModeMenuOpen();
  }
}

void BallMode::OnFrame() {
  // When there is no answer, isServer keeps its last value, which is true at the start.
  if (const auto server = BallClientIsServer()) isServer = *server;
  if (respawn <= 0) return;
  // Passes on just the frame that takes the count from 1 to 0. A wait of 90 ends on the 90th
  // frame, and a count of 0 means no wait is running.
  if (--respawn > 0) return;
  eng::ForEach<Player>([this](Player& pig) {
    if (pig.dead) Respawn(pig, playerHp);
  });
  const Config* config = ConfigInstance();
  // A joined machine that is not the server leaves serving to the host; its balls are made by
  // Client::OnBall when their positions arrive.
  const bool serves = !config || config->type != kTypeJoined || isServer;
  // One ball still in play holds back the whole serve, even when two are played at a time.
  if (!eng::Exists<Ball>() && serves) BallModeServeAll(*this);
}

void BallMode::OnKeyPress(int key) {
  const Config* config = ConfigInstance();
  Player* pig = p2.get();
  // The developer's weapon to try on the ball; nothing without a right-hand pig to hold it out.
  if (key != eng::key::Space || !config || !config->dev || !pig) return;
  PogoStick& stick = eng::Create<PogoStick>(pig->x + pig->dir * kDevStickReach, pig->y);
  stick.catchable = true;
  stick.direction = 90;
  stick.speed = kDevStickSpeed;
}

void BallMode::OnDrawScreen() {
  if (!gameOver) return;
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Bottom);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  const char* text = isServer ? "Press ENTER to restart" : "Wait for server to restart";
  // In screen space: the middle of the view, 16 px above the bottom or above an online match's
  // players line, which would run into it.
  eng::DrawTextTransformed(eng::SceneView().w / 2, MpPlayersLineTop() - 16, text, 0.5, 0.5, 0);
  // The alignment outlives this call, so it goes back to left and top for whatever is drawn next.
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
}

void BallMode::HashState(StateHasher& h) const {
  for (double v : {ballGrav, ballSize, maxHits, maxSpeed, maxScore, balls, playerHp, buttons}) h.Value(v);
  for (bool v : {gameOver, isServer}) h.Value(v);
  for (int v : {weapons, spawnTime, serveTo, p1score, p2score, respawn}) h.Value(v);
  for (const std::string& name : names) h.Text(name);
}

BallMode* TheBallMode() { return eng::First<BallMode>(); }

Player* BallSlotPig(const BallMode& mode, int slot) {
  if (slot == 0) return mode.p1.get();
  if (slot == 1) return mode.p2.get();
  return nullptr;
}

Player& BallModeCreatePlayer(BallMode& mode, int slot, const std::string& outfit, double hp) {
  const int side = slot == 0 ? -1 : 1;
  Player& pig = eng::Create<Player>(Middle() + side * BallMode::kHomeOffset, eng::TheWorld().SceneHeight() / 2);
  // The left pig has side -1 and so dir 1, which turns it to the right, towards the middle.
  pig.dir = -side;
  PlayerSetup(pig, slot);
  SkinSet(pig, outfit);
  SetHp(pig, hp);
  (slot == 0 ? mode.p1 : mode.p2) = pig;
  return pig;
}

void BallModeServe(BallMode& mode) {
  // A slot without its pig serves from where that pig would stand.
  const Player* pig = BallSlotPig(mode, mode.serveTo);
  const double from = pig ? pig->x : Middle() + (mode.serveTo == 0 ? -1 : 1) * BallMode::kHomeOffset;
  // Points from the pig to the middle: a pig at the middle - 256 serves from the middle - 160. One
  // exactly on the middle counts as standing on the right.
  const double toward = from < Middle() ? 1 : -1;
  eng::Create<Ball>(from + toward * BallMode::kServeReach, mode.y - BallMode::kServeLift);
  mode.serveTo = 1 - mode.serveTo;
}

void BallModeServeAll(BallMode& mode) {
  BallModeServe(mode);
  // The first call has already passed serveTo on, so the second ball comes from the other slot.
  if (mode.balls == 2) BallModeServe(mode);
}
