#pragma once
// Header only: captions, sheets laid out in captioned rows, and saved frames for the picture tests.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/sprites.h"
#include "support/picture_backend.h"

namespace test {

inline void Label(eng::Renderer& screen, float x, float y, const std::string& text) {
  eng::TextDraw style;
  style.xscale = style.yscale = 0.3f;
  style.color = eng::kWhite;
  screen.DrawText(style, x, y, text);
}

// Every frame of a named sheet, at a scale.
struct SheetRow {
  const char* sheet;
  int frames;
  float scale;
};

// Where the next frame goes: frames step right and wrap past `right` onto the next line.
struct SheetPen {
  float left, x, y;
  float step, lineStep, right;
};

// The rows' frames one after another, each captioned with its sheet's last word and its number.
inline void DrawSheets(eng::Renderer& screen, const eng::SpriteRegistry& sprites, std::initializer_list<SheetRow> rows,
                       SheetPen& pen) {
  for (const SheetRow& row : rows) {
    const std::string name = row.sheet;
    for (int f = 0; f < row.frames; ++f, pen.x += pen.step) {
      if (pen.x > pen.right) pen.x = pen.left, pen.y += pen.lineStep;
      eng::SpriteDraw d;
      d.sprite = sprites.Find(row.sheet);
      d.frame = f;
      d.x = pen.x;
      d.y = pen.y;
      d.xscale = d.yscale = row.scale;
      screen.DrawSprite(d);
      Label(screen, pen.x - pen.step * 0.4f, pen.y - pen.step * 0.55f,
            name.substr(name.rfind('_') + 1) + " " + std::to_string(f));
    }
  }
}

// Asks for the next frame to be saved as `name` in the picture folder (asked between frames,
// the renderer takes the next one) and notes where it went.
inline bool SaveNextFrame(eng::Renderer& screen, const std::string& name, std::vector<std::filesystem::path>& saved) {
  const std::filesystem::path png = PictureFolder() / (name + ".png");
  std::filesystem::remove(png);
  saved.push_back(png);
  return screen.SaveScreenshot(png.string());
}

// Saves this frame's drawing as `name` in the picture folder and ends the frame; the path, or
// an empty one when the picture could not be saved.
inline std::filesystem::path SaveSheet(eng::Renderer& screen, const std::string& name) {
  const std::filesystem::path png = PictureFolder() / (name + ".png");
  std::filesystem::remove(png);
  const bool saved = screen.SaveScreenshot(png.string());
  screen.EndFrame();
  return saved ? png : std::filesystem::path();
}

// One picture of whole sheets laid out by `pen` on the sheets' green ground, saved as `name`;
// its path, or an empty one when the renderer did not open or the picture was not saved.
inline std::filesystem::path SheetPicture(const std::string& name, SheetPen pen, std::initializer_list<SheetRow> rows) {
  PictureBackend picture;
  if (!picture.backend->Ok()) return {};
  eng::Renderer& screen = picture.backend->renderer();
  screen.BeginFrame(eng::View{0, 0, 1280, 720}, eng::Color{74, 110, 80});
  DrawSheets(screen, picture.assets.sprites, rows, pen);
  return SaveSheet(screen, name);
}

}  // namespace test
