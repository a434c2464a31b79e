#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/desktop.hpp"

// The front end a person plays in; `citymissions` starts it when no --headless is given.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return desktop::run(args, std::cout, std::cerr);
}
