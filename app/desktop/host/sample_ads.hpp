#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace desktop {

// What the development host needs to hand the game a native ad as a phone's
// host would: the ad's record, and its pictures served over http on loopback
// (the game's own pictures, read from its content), so that the game
// downloads them as it would from an ad network.
class SampleAds {
public:
    SampleAds();
    ~SampleAds();
    SampleAds(SampleAds&&) noexcept;
    SampleAds& operator=(SampleAds&&) noexcept;

    // The record for the full card (`icon` false) or the icon card's mini
    // picture, in English or Chinese; "" when the pictures cannot be served.
    std::string record(engine::World& world, bool icon, bool chinese);

private:
    struct Server;
    std::string serve(engine::World& world, const std::string& picture);

    std::unique_ptr<Server> server_;  // started by the first record
    int count_ = 0;
};

}  // namespace desktop
