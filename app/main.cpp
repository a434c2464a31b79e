#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless/headless.hpp"

namespace {

// The window is an executable of its own beside this one, so that the headless driver
// loads none of the window's libraries: starting, it costs no more than the driver.
int startWindow(char** argv) {
    std::error_code failed;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", failed);
    const auto window = self.parent_path() / "citymissions-window";
    if (!failed) ::execv(window.c_str(), argv);
    std::cerr << "citymissions: cannot start the window " << window.string() << ": "
              << std::strerror(failed ? failed.value() : errno) << "\n";
    return 127;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::find(args.begin(), args.end(), "--headless") == args.end()) return startWindow(argv);
    return headless::run(args, std::cin, std::cout, std::cerr, headless::Ending::WithTheProcess);
}
