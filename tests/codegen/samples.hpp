#pragma once

#include <string>
#include <vector>

namespace ronkoland {

/// Sets up a level's settings for the samples, at a size factor that is not 1.
void sampleSettings();

/// Builds one object of every kind that the Level Factory writes as a whole constructor call, in the
/// forms that its catalogue places, turned and scaled.
void buildSamples();

/// The lines that the Level Factory writes for the level as it stands, in its order.
std::vector<std::string> writtenLines();

} // namespace ronkoland
