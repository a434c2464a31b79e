#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/settings/settings_store.hpp"

namespace engine {

// Names the instances of a test parameterised by backend.
inline std::string backendName(const ::testing::TestParamInfo<StoreBackend>& param) {
    return param.param == StoreBackend::Sqlite ? "Sqlite" : "Snapshot";
}

}  // namespace engine
