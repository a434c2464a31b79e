#pragma once

namespace kit {

// Makes every component class of the kit known to content by name.
void registerComponents();

}  // namespace kit
