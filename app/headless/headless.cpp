#include "app/headless/headless.hpp"

#include <filesystem>
#include <fstream>

#include "app/headless/driver.hpp"

namespace headless {

int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        err << "citymissions: " << parsed.error << "\n" << kUsage;
        return 2;
    }
    const Options& options = parsed.options;

    std::ifstream script;
    if (options.script) {
        script.open(*options.script);
        std::error_code ec;
        if (!script || std::filesystem::is_directory(*options.script, ec)) {
            err << "citymissions: cannot read the script " << options.script->string() << "\n";
            return 2;
        }
    }

    Driver driver(options, out);
    std::vector<std::string> errors;
    if (!driver.open(errors)) {
        err << "citymissions: the content cannot be used:\n";
        for (const auto& e : errors) err << e << "\n";
        return 2;
    }
    return driver.run(options.script ? script : in);
}

}  // namespace headless
