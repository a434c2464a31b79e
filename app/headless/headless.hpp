#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace headless {

// The headless protocol: options from `args` (the command line after the program
// name), commands from the --script file or else from `in`, JSON lines to `out`,
// unusable options and content errors to `err`. Returns the exit status: 0 when
// no command failed, 1 when one did, 2 for unusable options or content.
// `Ending::WithTheProcess` leaves the game's objects to the system, for a process that
// ends right after: freeing them was a tenth of a returning player's start. The store is
// on disk by then either way.
enum class Ending { Freed, WithTheProcess };
int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
        Ending ending = Ending::Freed);

}  // namespace headless
