#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless/headless.hpp"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::find(args.begin(), args.end(), "--headless") != args.end())
        return headless::run(args, std::cin, std::cout, std::cerr);
    std::cerr << "citymissions: there is no window front end yet; run it with --headless "
                 "(commands from --script FILE or standard input).\n";
    return 2;
}
