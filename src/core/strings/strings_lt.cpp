/*
 * Returns an empty table, so a lookup finds no key.
 */
#include "core/strings/string_table.h"

StringTable StringsLT() { return {}; }
