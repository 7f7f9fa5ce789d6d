/*
 * Passes the game's drawing calls to the backend's renderer, narrowing doubles to floats on the
 * way. Colour, alpha, font and alignment live in the world's DrawState: a setter's value stays in
 * force for later calls until it is set again. Text, measuring and filled shapes read that state
 * at the moment of the call, so setters must run first. The extended sprite calls take their
 * colour and alpha as arguments instead.
 */
#include "engine/draw.h"

#include "engine/world.h"

namespace eng {
namespace {
// Looked up through the world on every call and returned by reference, so the setters write into
// the world's own state.
DrawState& State() { return TheWorld().drawState(); }
Renderer& Out() { return TheWorld().backend().renderer(); }
float F(double v) { return static_cast<float>(v); }

void Text(double x, double y, const std::string& text, TextDraw style) { Out().DrawText(style, F(x), F(y), text); }
}  // namespace

void DrawSetColor(Color color) { State().color = color; }
void DrawSetAlpha(double alpha) { State().alpha = alpha; }
void DrawSetFont(FontId font) { State().font = font; }
void DrawSetHAlign(HAlign align) { State().halign = align; }
void DrawSetVAlign(VAlign align) { State().valign = align; }

void DrawText(double x, double y, const std::string& text) { Text(x, y, text, State().TextStyle()); }

void DrawTextExt(double x, double y, const std::string& text, double separation, double wrapWidth) {
  // The style is a local copy, so separation and wrap width apply to this call and do not carry
  // over to the next.
  TextDraw style = State().TextStyle();
  style.separation = F(separation);
  style.wrapWidth = F(wrapWidth);
  Text(x, y, text, style);
}

void DrawTextTransformed(double x, double y, const std::string& text, double xscale, double yscale, double angle) {
  TextDraw style = State().TextStyle();
  style.xscale = F(xscale);
  style.yscale = F(yscale);
  style.angle = F(angle);
  Text(x, y, text, style);
}

void DrawTextExtTransformed(double x, double y, const std::string& text, double separation, double wrapWidth,
                            double xscale, double yscale, double angle) {
  // Combines the layout settings of DrawTextExt with the scale and angle of DrawTextTransformed,
  // again on a copy.
  TextDraw style = State().TextStyle();
  style.separation = F(separation);
  style.wrapWidth = F(wrapWidth);
  style.xscale = F(xscale);
  style.yscale = F(yscale);
  style.angle = F(angle);
  Text(x, y, text, style);
}

// Measures with the current state's style, so the font has to be set before measuring, not just
// before drawing.
TextSize MeasureText(const std::string& text) { return Out().MeasureText(State().TextStyle(), text); }

// Pass the same separation and wrap width as to DrawTextExt, or the size will not match what is
// drawn. No scale is taken here.
TextSize MeasureTextExt(const std::string& text, double separation, double wrapWidth) {
  TextDraw style = State().TextStyle();
  style.separation = F(separation);
  style.wrapWidth = F(wrapWidth);
  return Out().MeasureText(style, text);
}

// Takes two corners, unlike DrawRectRotated, which takes a centre and a size.
void DrawRect(double x1, double y1, double x2, double y2) {
  Out().FillRect(F(x1), F(y1), F(x2), F(y2), State().color, F(State().alpha));
}

void DrawCircle(double x, double y, double radius) {
  Out().FillCircle(F(x), F(y), F(radius), State().color, F(State().alpha));
}

void DrawRectRotated(double cx, double cy, double w, double h, double angle) {
  Out().FillRotatedRect(F(cx), F(cy), F(w), F(h), F(angle), State().color, F(State().alpha));
}

void DrawSprite(SpriteId sprite, int frame, double x, double y) {
  // The state's alpha applies but its colour does not: after setting red and alpha 0.5, the sprite
  // is drawn at 0.5 with a white blend.
  DrawSpriteExt(sprite, frame, x, y, 1, 1, 0, kWhite, State().alpha);
}

// The alpha given here replaces the state's alpha and is not multiplied by it.
void DrawSpriteExt(SpriteId sprite, int frame, double x, double y, double xscale, double yscale, double angle,
                   Color blend, double alpha) {
  SpriteDraw d;
  d.sprite = sprite;
  d.frame = frame;
  d.x = F(x), d.y = F(y);
  d.xscale = F(xscale), d.yscale = F(yscale);
  d.angle = F(angle);
  d.blend = blend;
  d.alpha = F(alpha);
  Out().DrawSprite(d);
}

void DrawSpriteAt(SpriteId sprite, int frame, const Affine2& at, Color blend, double alpha) {
  SpriteDraw d;
  d.sprite = sprite;
  d.frame = frame;
  // Placement comes entirely from the transform; position, scale and angle keep SpriteDraw's
  // defaults.
  d.transform = at;
  d.blend = blend;
  d.alpha = F(alpha);
  Out().DrawSprite(d);
}

}  // namespace eng
