#pragma once

namespace ronkoland {

/// Make a waterfall, in whose stream things fall twice as hard. It spouts up (direction 0), right (90), left
/// (-90) or down (180). `pool` draws its source and `foam` its foot; `tiny` makes it pull on next to nothing.
void teeVesiputous(double x, double y, int direction, double scale, bool pool, bool foam, bool tiny = false);

} // namespace ronkoland
