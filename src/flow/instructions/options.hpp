#pragma once

namespace ronkoland {

/// Fills the open instruction page with the four options. Each is saved the moment it is switched.
void showOptions();

} // namespace ronkoland
