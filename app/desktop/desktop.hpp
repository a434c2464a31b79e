#pragma once

#include <ostream>
#include <span>
#include <string>

namespace desktop {

// The front end a person plays in: a window, from the command line after the
// program name. Returns the exit status.
int run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace desktop
