#pragma once
// Text of the side panels and their widgets: the main font, a scale, an alignment, and
// optionally the black shadow at alpha 0.3 that sits 2 px right and down.
#include <string>

#include "engine/game_api.h"

struct PanelTextStyle {
  double scale = 1;
  eng::HAlign h = eng::HAlign::Left;
  eng::VAlign v = eng::VAlign::Top;
  eng::Color colour = eng::kWhite;
  bool shadow = false;
};

void PanelText(double x, double y, const std::string& text, const PanelTextStyle& style);
// The size of a text at a scale in the main font.
eng::TextSize PanelTextSize(const std::string& text, double scale);

// A text kept within a width: as it stands where it fits at `scale`; else shrunk to the scale
// that fits, but no smaller than `smallest`; else cut by characters at `smallest`, "..." after.
struct FittedText {
  std::string text;
  double scale = 1;
};
FittedText PanelTextFit(const std::string& text, double scale, double smallest, double width);
