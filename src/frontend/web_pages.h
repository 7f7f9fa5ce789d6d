#pragma once
#include <string>

// The web pages that buttons open; the build fixes them (the KELBRANT_URL_* settings).
struct WebPages {
  std::string androidStore, iosStore, social, facebook, androidDeveloper, appleDeveloper, announcements;
};

const WebPages& GameWebPages();
