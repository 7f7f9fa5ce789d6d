#pragma once
#include <string>

namespace eng {
class Instance;
}

// The name of the instance's object kind ("GameControl"), for debug texts.
std::string ObjectKindName(const eng::Instance& self);
