#pragma once

namespace engine {

// Makes every component class of the engine known to content by name.
void registerEngineComponents();

}  // namespace engine
