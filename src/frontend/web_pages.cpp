/*
 * Builds the page addresses once, on the first call, from the build's settings.
 */
#include "frontend/web_pages.h"

const WebPages& GameWebPages() {
  // Values fill the fields by position, and all are strings, so a swapped pair would still
  // compile.
  static const WebPages pages{KELBRANT_URL_ANDROID_STORE, KELBRANT_URL_IOS_STORE,     KELBRANT_URL_SOCIAL,
                              KELBRANT_URL_FACEBOOK,      KELBRANT_URL_ANDROID_DEV,   KELBRANT_URL_APPLE_DEV,
                              KELBRANT_URL_ANNOUNCEMENTS};
  return pages;
}
