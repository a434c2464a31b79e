#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace support {

// The bytes of a mono 16-bit PCM WAV file of `samples` at `rate` frames a second.
inline std::string monoWav(int rate, const std::vector<std::int16_t>& samples) {
    auto bytes = std::uint32_t(samples.size() * 2);
    std::string out;
    auto put = [&](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    put(36 + bytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(bytes, 4);
    for (std::int16_t sample : samples) put(std::uint16_t(sample), 2);
    return out;
}

// A rising ramp, so any two points of it differ.
inline std::string rampWav(int rate, double seconds) {
    std::vector<std::int16_t> samples(std::size_t(rate * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t(i % 30000);
    return monoWav(rate, samples);
}

}  // namespace support
