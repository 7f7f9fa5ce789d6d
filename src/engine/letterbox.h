#pragma once
#include <algorithm>

namespace eng {

// Where a view lands in an output (a window, or the renderer's pixels): as large as fits,
// its ratio kept, centred. The renderer draws through it and input maps back through it.
struct Letterbox {
  float x = 0, y = 0, w = 1, h = 1;
};

inline Letterbox FitView(float viewWidth, float viewHeight, float outputWidth, float outputHeight) {
  const float vw = std::max(viewWidth, 1.0f), vh = std::max(viewHeight, 1.0f);
  const float scale = std::min(outputWidth / vw, outputHeight / vh);
  return {(outputWidth - vw * scale) / 2, (outputHeight - vh * scale) / 2, vw * scale, vh * scale};
}

}  // namespace eng
