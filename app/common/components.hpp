#pragma once

namespace app {

// Makes every component class of the program known to content by name. Safe to
// call more than once.
void registerAllComponents();

}  // namespace app
