/*
 * Returns an empty table, so merging it keeps every English text.
 */
#include "core/text/strings/string_table.h"

StringTable StringsLT() { return {}; }
