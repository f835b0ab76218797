#pragma once

namespace ronkoland {

/// Make a background aeroplane, which crosses the sky again and again.
void teeTaustaLentokone();

} // namespace ronkoland
