/*
 * Keeps an online match still until enough players are present, and draws the network status text
 * over it. `OnFrame` counts steps and acts on `state`: while it is waiting, the balls are pinned
 * to the view's centre, and a lobby that shrinks puts it back to waiting. `OnKeyPress` offers
 * developer shortcuts, one of which changes the same `state`, and `OnDrawScreen` reads it to show
 * the waiting text below the balls. `PlayersLine` builds the text both for drawing and for
 * `MpPlayersLineTop`, so the measured height matches the line on screen.
 */
#include "ballgame/mp_control.h"

#include "ballgame/ball.h"
#include "ballgame/client.h"
#include "ballgame/net_server.h"
#include "ballgame/steam_network.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/services.h"
#include "engine/keys.h"

namespace {

constexpr double kStartSpeed = 5;

int LobbyMembers() { return SteamBridge().LobbyMemberCount(); }

void DrawLine(double x, double y, const std::string& text, double scale, eng::HAlign h, eng::VAlign v) {
  eng::DrawSetHAlign(h);
  eng::DrawSetVAlign(v);
  eng::DrawTextTransformed(x, y, text, scale, scale, 0);
}

// "#" stands for a line break in the match's texts.
std::string Lines(std::string text) {
  for (char& c : text)
    if (c == '#') c = '\n';
  return text;
}

eng::FontId MainFont() {
  const Config* config = ConfigInstance();
  return config ? config->mainFont : 0;
}

// Who this machine is and how many play: the lobby's members over Steam, else the raw server's.
std::string PlayersLine() {
  // With neither a connected Steam client nor a `Server` instance the count is 0.
  const Client* client = TheClient();
  const bool serving = client && client->isServer;
  const Server* server = eng::First<Server>();
  const int players = client && client->useSteam && client->connected ? LobbyMembers()
                      : server                                        ? static_cast<int>(server->clients.size())
                                                                      : 0;
  return std::string(serving ? "SERVER" : "CLIENT") + " | Players: " + std::to_string(players);
}

}  // namespace

void MpControl::OnFrame() {
  ++step;
  if (step % kCheckEvery == 0) {
    // Tested on every tenth step only, so play can go on for a few frames after a member has left.
    if (state != kMpWaiting && LobbyMembers() < minPlayers) state = kMpWaiting;
    const eng::SteamBridge& steam = SteamBridge();
    if (mode == "client" && steam.LobbyId() != 0 && steam.LobbyOwner() == steam.UserId()) SteamLobbyChange();
  }
  if (state != kMpWaiting) return;
  const eng::View& view = eng::SceneView();
  eng::ForEach<Ball>([&view](Ball& ball) {
    ball.x = view.x + view.w / 2;
    ball.y = view.y + view.h / 2;
    ball.direction = 90;
    ball.speed = 0;
  });
}

void MpControl::OnKeyPress(int key) {
  const Config* config = ConfigInstance();
  if (!config || !config->dev) return;
  if (key == eng::key::F1 && Steam()) SteamCreateLobby();
  // For a host waiting for a partner: the friends to invite.
  if (key == eng::key::F(2)) SteamBridge().OpenOverlayFriends();
  // `state` has to leave waiting too, or the next `OnFrame` would recentre the balls and zero
  // their speed. With fewer than `minPlayers` in the lobby, the next tenth step puts it back to
  // waiting.
  if (key == eng::key::Control) {
    state = kMpActive;
    eng::ForEach<Ball>([](Ball& ball) {
      ball.speed = kStartSpeed;
      ball.direction = eng::Choose({45.0, -45.0});
    });
  }
}

void MpControl::OnDrawScreen() {
  const Client* client = TheClient();
  const eng::View& view = eng::SceneView();
  eng::DrawSetFont(MainFont());
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  DrawLine(kPlayersInset, view.h - kPlayersInset, PlayersLine(), kPlayersScale, eng::HAlign::Left, eng::VAlign::Bottom);
  if (client) DrawLine(view.w - 5, view.h - 5, Lines(client->MsgDump(10)), 0.4, eng::HAlign::Right, eng::VAlign::Bottom);
  if (state == kMpWaiting) {
    eng::ForEach<Ball>([this, &view](Ball& ball) {
      DrawLine(ball.x - view.x, ball.y - view.y + kInfoBelow, Lines(info), 0.5, eng::HAlign::Center, eng::VAlign::Top);
    });
  }
  // `DrawLine` leaves its alignment set, so it is put back to left and top for whatever draws
  // next.
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
}

MpControl* TheMpControl() { return eng::First<MpControl>(); }

double MpPlayersLineTop() {
  const double bottom = eng::SceneView().h;
  if (!TheMpControl()) return bottom;
  eng::DrawSetFont(MainFont());
  return bottom - MpControl::kPlayersInset - eng::MeasureText(PlayersLine()).height * MpControl::kPlayersScale;
}
