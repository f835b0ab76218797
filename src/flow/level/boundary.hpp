#pragma once

namespace ronkoland {

/// Remove the outsiders: builds four invisible walls far outside the screen. What touches one is
/// disarmed, and a sweep then reports all that has left the world as lost.
void poistaUlkopuoliset();

} // namespace ronkoland
