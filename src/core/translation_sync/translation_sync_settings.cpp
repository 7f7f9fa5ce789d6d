/*
 * Fixes the tool's settings at compile time from three build macros.
 */
#include "core/translation_sync/translation_sync.h"

TranslationSyncSettings TranslationSyncBuildSettings() {
  return {KELBRANT_SHEET_HOST, KELBRANT_SHEET_DOC, KELBRANT_STRINGS_OUT};
}
