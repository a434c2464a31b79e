/*
 * Takes a headless run from its arguments to its exit status: it parses the options, opens the
 * script if one is named, starts the driver and lets it read the commands. Whatever prevents the
 * start is explained on `err` and returns 2, before any command is read.
 */
#include "app/headless/headless.hpp"

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/headless/driver.hpp"

namespace headless {

int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
        Ending ending) {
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
        // On some systems a directory opens like a file and fails only when read. The error code
        // keeps is_directory from throwing.
        if (!script || std::filesystem::is_directory(*options.script, ec)) {
            err << "citymissions: cannot read the script " << options.script->string() << "\n";
            return 2;
        }
    }

    auto driver = std::make_unique<Driver>(options, out);
    std::vector<std::string> errors;
    if (!driver->open(errors)) {
        err << "citymissions: the content cannot be used:\n";
        for (const auto& e : errors) err << e << "\n";
        return 2;
    }
    const int status = driver->run(options.script ? script : in);
    // After release() the pointer owns nothing, so the driver's destructor does not run on return.
    if (ending == Ending::WithTheProcess) {
        // Held from a static, so that a leak checker sees it kept rather than lost.
        [[maybe_unused]] static Driver* left = nullptr;
        left = driver.release();
    }
    return status;
}

}  // namespace headless
