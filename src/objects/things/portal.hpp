#pragma once

namespace ronkoland {

/// Make the goal: the spinning portal, kept in `level.maali`.
void teeMaali(double x, double y, double scale = 1);

} // namespace ronkoland
