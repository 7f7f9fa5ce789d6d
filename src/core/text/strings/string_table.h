#pragma once
#include <map>
#include <string>

// One language's texts: key to display text. Every builder returns a new table that the caller
// owns. "%" marks are filled at lookup time by the caller's arguments.
using StringTable = std::map<std::string, std::string>;

StringTable StringsEN();
StringTable StringsPT();
StringTable StringsES();
StringTable StringsDE();
StringTable StringsFR();
StringTable StringsIT();
StringTable StringsAR();
// Lithuanian was started but never translated; no language record uses it.
StringTable StringsLT();
