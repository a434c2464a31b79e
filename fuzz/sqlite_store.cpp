// The SQLite store's file, prefs.db, as a damaged disk or another program may leave it: the
// store opens it, reads it, and saves over it or beside it.
#include <filesystem>
#include <fstream>

#include "engine/settings/settings_store.hpp"
#include "fuzz_support.hpp"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        auto path = fuzz::scratchFolder("store");
        std::filesystem::create_directories(path);
        return path;
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), ignored))
        std::filesystem::remove(entry.path(), ignored);
    std::ofstream(folder() / "prefs.db", std::ios::binary)
        .write(fuzz::text(data, size).data(), std::streamsize(size));
    auto store = engine::SettingsStore::open(folder());
    const int coins = store->getInt("totalscore_Gun");
    store->getString("BrawnsTime");
    store->getFloat("Volume");
    store->setInt("totalscore_Gun", coins);
    store->addInt("Brawns", 1);
    store->flush();
    return 0;
}
