#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/affine.h"
#include "engine/keys.h"

namespace eng {

// The seams between the engine and the platform: the SDL backend implements them for a real
// window and the headless backend for tests (virtual clock, scripted input, recorded output).

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

using SpriteId = int;  // index into the sprite registry; -1 is none
using SoundId = int;   // index into the sound registry; -1 is none
using FontId = int;    // 0 main, 1 Arabic, 2 score; more may be registered
inline constexpr SpriteId kNoSprite = -1;
inline constexpr SoundId kNoSound = -1;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// The part of the scene a view shows, mapped onto the window's port.
struct View {
  float x = 0, y = 0, w = 1280, h = 720;
};

struct SpriteDraw {
  SpriteId sprite = kNoSprite;
  int frame = 0;
  float x = 0, y = 0;
  float xscale = 1, yscale = 1;  // a negative scale mirrors
  float angle = 0;               // degrees, counter-clockwise
  Color blend = kWhite;
  float alpha = 1;
  // Part of the frame (left, top, width, height in frame pixels); width 0 draws the whole frame.
  int partLeft = 0, partTop = 0, partWidth = 0, partHeight = 0;
  // The space the sprite is placed in: x, y, scale and angle are taken inside it (a parent limb's
  // transform for a jointed body). Identity: the pass's own coordinates.
  Affine2 transform;

  // Where the frame's origin lands and how the frame is turned, scaled and mirrored there.
  Affine2 Placement() const { return transform * Affine2::Joint(x, y, angle, xscale, yscale); }
};

struct TextDraw {
  FontId font = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  Color color = kWhite;
  float alpha = 1;
  float xscale = 1, yscale = 1;
  float angle = 0;
  float separation = -1;  // line height in font pixels; -1 uses the font's own
  float wrapWidth = -1;   // in font pixels; -1 never wraps
};

struct TextSize {
  float width = 0, height = 0;  // at scale 1
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // A frame: the scene pass through `view`, then the screen-space pass sized to the view.
  virtual void BeginFrame(const View& view, Color clear) = 0;
  virtual void BeginScreenLayer(float width, float height) = 0;
  virtual void EndFrame() = 0;
  // A new scene has started: art that only earlier scenes drew may be let go.
  virtual void SceneChanged() = 0;

  virtual void DrawSprite(const SpriteDraw& d) = 0;
  // Tiles frame `frame` of a sprite over the visible area, anchored at (x, y).
  virtual void DrawSpriteTiled(SpriteId sprite, int frame, float x, float y, Color blend, float alpha) = 0;
  virtual void FillRect(float x1, float y1, float x2, float y2, Color color, float alpha) = 0;
  virtual void FillRotatedRect(float cx, float cy, float w, float h, float angle, Color color, float alpha) = 0;
  virtual void FillCircle(float x, float y, float radius, Color color, float alpha) = 0;
  virtual void DrawText(const TextDraw& style, float x, float y, const std::string& utf8) = 0;
  virtual TextSize MeasureText(const TextDraw& style, const std::string& utf8) = 0;
  virtual bool FontAvailable(FontId font) = 0;

  // Loads a picture file as a strip of `frames` frames for `sprite`; returns the frame size.
  virtual std::optional<std::array<int, 2>> LoadSpriteFile(SpriteId sprite, const std::string& path, int frames) = 0;
  virtual void FreeSprite(SpriteId sprite) = 0;
  virtual void SetCursorSprite(SpriteId sprite) = 0;  // kNoSprite: none
  // Sprites a coming scene draws, to make ready meanwhile so its first frame need not wait.
  virtual void PrefetchArt(const std::vector<SpriteId>& /*sprites*/) {}
  // Saves the frame to a PNG file. Asked during a frame, the picture is taken as it stands;
  // asked between frames (game logic), it is taken from the next frame just before it is shown,
  // and a failure then is logged. False when the request cannot be taken.
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Returns a voice handle (>= 0) or -1 when nothing could play. The voice starts at `gain`,
  // so it is never heard at any other volume first.
  virtual int Play(SoundId sound, int priority, bool loop, float gain) = 0;
  // Target is a voice handle, or a sound id with `isSound` (then every voice of it and its later plays).
  virtual void SetGain(int target, bool isSound, float gain, int fadeMs) = 0;
  virtual void SetMasterGain(float gain) = 0;
  virtual void Stop(int target, bool isSound) = 0;
  virtual void StopAll() = 0;
  virtual bool IsPlaying(int target, bool isSound) = 0;
  // Moves gain fades on; the frame loop calls it once a frame.
  virtual void Update() {}
};

// Everything the platform saw since the last poll. Held states are the state now; pressed and
// released lists keep taps shorter than a frame.
struct InputSnapshot {
  std::array<bool, key::Count> keyHeld{};
  std::vector<int> keysPressed, keysReleased;
  int lastKey = key::None;
  std::array<bool, static_cast<int>(MouseButton::Count)> mouseHeld{};
  std::vector<MouseButton> mousePressed, mouseReleased;
  float mouseX = 0, mouseY = 0;  // window pixels
  int wheel = 0;                 // +1 up, -1 down per notch
  struct Touch {
    bool held = false, pressed = false, released = false;
    float x = 0, y = 0;  // window pixels
  };
  std::array<Touch, kMaxTouches> touches{};
  struct Pad {
    bool connected = false;
    std::string name;
    std::array<bool, static_cast<int>(PadButton::Count)> held{};
    std::vector<PadButton> pressed, released;
    std::array<float, static_cast<int>(PadAxis::Count)> axes{};
  };
  std::array<Pad, kMaxGamepads> pads{};
  bool quitRequested = false;
  bool appPaused = false;  // sent to the background (focus lost, minimised)
  bool appResumed = false;
  bool windowResized = false;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Poll(InputSnapshot& out) = 0;
  virtual void SetPadDeadZone(int pad, float deadZone) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t Micros() = 0;             // monotonic
  virtual void SleepUntil(std::int64_t micros) = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual void SetSize(int w, int h) = 0;
  virtual int Width() = 0;
  virtual int Height() = 0;
  virtual void Center() = 0;
  virtual void SetFullscreen(bool on) = 0;
  virtual bool Fullscreen() = 0;
  virtual int DisplayWidth() = 0;
  virtual int DisplayHeight() = 0;
  virtual void DisplayReset(int antialias, bool vsync) = 0;
  virtual void SetSystemCursor(bool visible) = 0;
  virtual void SetTitle(const std::string& title) = 0;
};

enum class OsType { Linux, Windows, MacOs, Android, Ios, Browser, Unknown };

class System {
 public:
  virtual ~System() = default;
  virtual OsType Os() = 0;
  virtual std::string OsLanguage() = 0;  // two-letter code, "en" when unknown
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
  // A file-open dialog starting in `startFolder` ("" the tool's own choice); nullopt when
  // cancelled or when no dialog exists here.
  virtual std::optional<std::string> OpenFileDialog(const std::string& title, const std::string& pattern,
                                                    const std::string& startFolder) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual Renderer& renderer() = 0;
  virtual Audio& audio() = 0;
  virtual InputSource& input() = 0;
  virtual Clock& clock() = 0;
  virtual Window& window() = 0;
  virtual System& system() = 0;
};

}  // namespace eng
