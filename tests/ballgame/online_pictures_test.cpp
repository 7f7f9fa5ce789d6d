// The online match through the real renderer, saved as PNGs to look at: the host waiting with
// its text under the ball, then the match with the joiner's pig, the players line and the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "ballgame/ball_mode.h"
#include "ballgame/client.h"
#include "ballgame/mp_control.h"
#include "ballgame/net/net_frame.h"
#include "ballgame/steam_network.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "engine/bridges/fake_steam.h"
#include "support/picture_backend.h"
#include "support/game_sim.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

// Follows the host from waiting to playing with a scripted Steam, and saves one frame of each
// state. The fake Steam and the config are in place before the scene is entered.
TEST(OnlinePictures, TheHostWaitingAndThenPlaying) {
  constexpr eng::SteamId kHost = 76561198000000001ull, kJoiner = 76561198000000002ull;
  test::PictureGame game(test::PictureFolder() / "online_save", sim::Edition("steam"));
  ASSERT_TRUE(game.Ok());
  auto owned = std::make_unique<eng::FakeSteam>();
  // Taken before the move below: the services then own the object, which stays where it is, so
  // this reference remains valid for scripting it.
  eng::FakeSteam& steam = *owned;
  steam.SetReady(true, true);
  steam.SetUser(kHost, "Hoggy");
  steam.SetPersona(kJoiner, "Snout");
  game.world().services().SetSteam(std::move(owned));
  ConfigInstance()->steam = true;
  ConfigInstance()->mode = kModeWolfball;
  eng::GotoScene(kRoomVolleyBall);
  game.Step(40);
  SteamCreateLobby();
  game.Step(30);
  std::vector<std::filesystem::path> saved;
  // Only asks for the next frame; the Step that follows draws it. The files are therefore checked
  // at the end of the test.
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "online_waiting", saved));
  game.Step();
  steam.SetLobbyMembers({kHost, kJoiner}, kHost);
  NetFrameBuffer<128> greeting;
  BufferGreeting(greeting.frame, kGreetingCode, 0, "default");
  NetFrameBuffer<128> start;
  BufferAction(start.frame, net_action::kStart, 0, 0);
  const auto g = NetFrameSend(greeting.frame);
  steam.InjectPacket(kJoiner, {g.begin(), g.end()});
  // The greeting is handled before the start is injected, because a host ignores a start from
  // someone it has not paired with.
  game.Step(2);
  const auto s = NetFrameSend(start.frame);
  steam.InjectPacket(kJoiner, {s.begin(), s.end()});
  game.Step(40);
  ASSERT_EQ(TheMpControl()->state, kMpActive);
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "online_playing", saved));
  game.Step();
  // A PNG of an empty or single-coloured frame compresses to very little, so the size floor
  // catches a picture with nothing drawn.
  for (const std::filesystem::path& png : saved) EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

}  // namespace
