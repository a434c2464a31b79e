#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/desktop.hpp"
#include "app/headless/headless.hpp"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::find(args.begin(), args.end(), "--headless") != args.end())
        return headless::run(args, std::cin, std::cout, std::cerr);
    return desktop::run(args, std::cout, std::cerr);
}
