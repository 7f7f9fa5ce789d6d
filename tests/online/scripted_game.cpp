// The game on the steam release with online play on, played by a script instead of a player:
// the two-process match test runs two of these against one broker. The script is
// "input_script.txt" in the save folder, one command a line:
//   at FRAME key CODE      press a key in that frame
//   every FRAMES key CODE  press it every so many frames
//   at FRAME ball          open the ball game          at FRAME host   host a match
//   over key CODE          press it whenever a finished match waits
//   restarted quit         end the game a second after a finished match started again
//   serving quit           end the game once it has taken over as server
//   at FRAME quit          end the game
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ballgame/ball_mode.h"
#include "ballgame/client.h"
#include "ballgame/mp_control.h"
#include "ballgame/steam_network.h"
#include "core/ids.h"
#include "core/startup/launch.h"
#include "core/startup/services.h"
#include "engine/game_api.h"
#include "engine/loop.h"
#include "engine/sdl/sdl_input.h"
#include "engine/services/save_folder.h"
#include "flow/game_flow.h"

namespace {

struct Command {
  std::string when;  // "at", "every", "over", "restarted", "serving"
  long long frame = 0;
  std::string what;  // "key", "ball", "host", "quit"
  int key = 0;
};

std::vector<Command> ReadScript(const std::filesystem::path& file) {
  std::vector<Command> script;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    Command c;
    words >> c.when;
    if (c.when == "at" || c.when == "every") words >> c.frame;
    words >> c.what;
    if (c.what == "key") words >> c.key;
    if (!c.when.empty()) script.push_back(c);
  }
  return script;
}

// The player's devices, with the script's presses added; a press is released a frame later.
class ScriptedInput : public eng::InputSource {
 public:
  void Press(int key) { next_.push_back(key); }
  void Poll(eng::InputSnapshot& out) override {
    devices_.Poll(out);
    for (int key : down_) {
      out.keyHeld[static_cast<std::size_t>(key)] = false;
      out.keysReleased.push_back(key);
    }
    down_ = std::move(next_);
    next_.clear();
    for (int key : down_) {
      out.keyHeld[static_cast<std::size_t>(key)] = true;
      out.keysPressed.push_back(key);
      out.lastKey = key;
    }
  }
  void SetPadDeadZone(int pad, float deadZone) override { devices_.SetPadDeadZone(pad, deadZone); }

 private:
  eng::SdlInput devices_;
  std::vector<int> next_, down_;
};

// Plays the script, frame by frame, across every scene.
class ScriptDriver : public eng::Instance {
 public:
  static constexpr long long kSettle = 60;  // frames for the last packets to leave before quitting

  void Play(std::vector<Command> script, ScriptedInput& input) {
    script_ = std::move(script);
    input_ = &input;
    persistent = true;
  }
  void OnBeginFrame() override {
    ++frame_;
    const BallMode* mode = TheBallMode();
    const bool over = mode && mode->gameOver;
    if (wasOver_ && mode && !over) restartedAt_ = frame_;
    wasOver_ = over;
    const MpControl* control = TheMpControl();
    const Client* client = TheClient();
    const bool serving = control && client && client->isServer && control->mode == "server" && joined_;
    if (client && !client->isServer) joined_ = true;
    for (const Command& c : script_) {
      const bool now = (c.when == "at" && c.frame == frame_) || (c.when == "every" && c.frame > 0 && frame_ % c.frame == 0) ||
                       (c.when == "over" && over && frame_ % 30 == 0) || (c.when == "restarted" && restartedAt_ > 0 && frame_ == restartedAt_ + kSettle) ||
                       (c.when == "serving" && serving);
      if (now) Do(c);
    }
  }

 private:
  void Do(const Command& c) {
    if (c.what == "key") input_->Press(c.key);
    if (c.what == "ball") GameRoomShow(kModeWolfball);
    if (c.what == "host") SteamCreateLobby();
    if (c.what == "quit") eng::TheWorld().EndGame();
  }

  std::vector<Command> script_;
  ScriptedInput* input_ = nullptr;
  long long frame_ = 0;
  long long restartedAt_ = 0;
  bool wasOver_ = false, joined_ = false;
};

}  // namespace

int main() {
  Services().build.release = kReleaseSteam;
  Services().build.multiplayer = true;
  const std::filesystem::path folder = eng::SaveFolder::DefaultRoot();
  auto input = std::make_unique<ScriptedInput>();
  ScriptedInput& scripted = *input;
  GameLaunch launch(nullptr, std::move(input));
  if (!launch.Ok()) return 1;
  eng::Create<ScriptDriver>(0, 0).Play(ReadScript(folder / "input_script.txt"), scripted);
  eng::LoopRunner(launch.world()).Run();
  return 0;
}
