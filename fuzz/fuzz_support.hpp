#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: their input as text, a host call per line, and a folder
// of their own for files.
namespace fuzz {

// A folder for this process's files, in memory where the system has it, so that the
// store's syncs cost nothing.
inline std::filesystem::path scratchFolder(std::string_view name) {
    const bool memory = std::filesystem::is_directory("/dev/shm");
    return std::filesystem::path(memory ? "/dev/shm" : std::filesystem::temp_directory_path()) /
           ("citymissions-fuzz-" + std::string(name) + "-" + std::to_string(getpid()));
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

struct Call {
    std::string object, method;
    std::optional<std::string> argument;
};

// "object<TAB>method[<TAB>argument]" a line; a line of one field names a method of
// `defaultObject`, and a line of two fields is then "method<TAB>argument".
inline std::vector<Call> calls(std::string_view input, std::string_view defaultObject) {
    std::vector<Call> out;
    while (!input.empty()) {
        std::string_view line = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(input.size(), line.size() + 1));
        std::vector<std::string_view> fields;
        for (std::size_t tab; fields.size() < 2 && (tab = line.find('\t')) != line.npos;) {
            fields.push_back(line.substr(0, tab));
            line.remove_prefix(tab + 1);
        }
        fields.push_back(line);
        Call call;
        if (fields.size() == 3) {
            call = {std::string(fields[0]), std::string(fields[1]), std::string(fields[2])};
        } else {
            call.object = defaultObject;
            call.method = fields[0];
            if (fields.size() == 2) call.argument = std::string(fields[1]);
        }
        out.push_back(std::move(call));
    }
    return out;
}

}  // namespace fuzz
