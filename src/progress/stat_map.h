#pragma once
#include <map>
#include <string>

using StatMap = std::map<std::string, double>;
