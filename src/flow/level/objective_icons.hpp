#pragma once

namespace ronkoland {

/// List the objectives: draws a row of icons into the card layer, one for each character of `level.plaani`.
void teeMaalitListaan();

} // namespace ronkoland
