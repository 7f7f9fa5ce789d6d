#pragma once
// Drawing helpers for handlers: they use the current world's renderer and draw state.
#include <string>

#include "engine/backend.h"

namespace eng {

void DrawSetColor(Color color);
void DrawSetAlpha(double alpha);
void DrawSetFont(FontId font);
void DrawSetHAlign(HAlign align);
void DrawSetVAlign(VAlign align);

void DrawText(double x, double y, const std::string& text);
// separation: line height in font pixels (-1 the font's own); wrapWidth -1 never wraps.
void DrawTextExt(double x, double y, const std::string& text, double separation, double wrapWidth);
void DrawTextTransformed(double x, double y, const std::string& text, double xscale, double yscale, double angle);
// Wrapped text at a scale; separation and wrapWidth are in font pixels, as DrawTextExt's.
void DrawTextExtTransformed(double x, double y, const std::string& text, double separation, double wrapWidth,
                            double xscale, double yscale, double angle);
TextSize MeasureText(const std::string& text);
// Wrapped at `wrapWidth` font pixels (-1 never), with `separation` between lines (-1 the font's own).
TextSize MeasureTextExt(const std::string& text, double separation, double wrapWidth);

void DrawRect(double x1, double y1, double x2, double y2);  // filled, in the draw colour and alpha
void DrawCircle(double x, double y, double radius);         // filled
// A filled w x h box centred on (cx, cy), turned by `angle` degrees.
void DrawRectRotated(double cx, double cy, double w, double h, double angle);
void DrawSprite(SpriteId sprite, int frame, double x, double y);
void DrawSpriteExt(SpriteId sprite, int frame, double x, double y, double xscale, double yscale, double angle,
                   Color blend, double alpha);
// Draws the sprite with its origin placed by `at`, e.g. a limb: DrawSpriteAt(body * Affine2::Joint(...), ...).
void DrawSpriteAt(SpriteId sprite, int frame, const Affine2& at, Color blend, double alpha);

}  // namespace eng
