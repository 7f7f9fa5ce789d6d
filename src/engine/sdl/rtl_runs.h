#pragma once
#include <string>
#include <string_view>

namespace eng {

// A right-to-left font lays a whole line out right to left, which would also turn Latin words
// and numbers around ("12" would read "21"). Reversing each left-to-right run (Latin letters
// and digits, with the spaces and marks between them) beforehand makes those runs read left to
// right again, while Arabic runs and the order of the runs stay right to left.
std::string ReverseLeftToRightRuns(std::string_view utf8);

}  // namespace eng
