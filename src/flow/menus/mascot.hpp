#pragma once

// A hero who looks in at the corner of a menu page that has been left alone.

namespace ronkoland {

/// Starts counting the seconds for which the open page is left alone.
void startMascot();
/// The page has been touched: the count starts over, and a mascot that is there leaves.
void sendMascotAway();
void removeMascot();

} // namespace ronkoland
