#pragma once

namespace ronkoland {

/// One pulse of the repelling statues, which pushes everything near them away.
void statuePushTick();

} // namespace ronkoland
