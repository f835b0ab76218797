#pragma once

#include <vector>

#include "scenes/storyboard.hpp"

namespace ronkoland {

/// Every scene's code, in the story's order. A code is the chapter's number and one more digit.
std::vector<int> sceneCodes();
/// The scene's steps for the players and the hero that are chosen now.
Storyboard storyboardOf(int code);

// The scripts, in scripts/. Each is named "story chapter" and its scene's code.

void juonikpl10(Storyboard& scene);
void juonikpl11(Storyboard& scene);
void juonikpl20(Storyboard& scene);
void juonikpl21(Storyboard& scene);
void juonikpl22(Storyboard& scene);
void juonikpl23(Storyboard& scene);
void juonikpl24(Storyboard& scene);
void juonikpl25(Storyboard& scene);
void juonikpl30(Storyboard& scene);
void juonikpl31(Storyboard& scene);
void juonikpl40(Storyboard& scene);
void juonikpl41(Storyboard& scene);
void juonikpl42(Storyboard& scene);

void juonikpl50(Storyboard& scene);
void juonikpl51(Storyboard& scene);
void juonikpl52(Storyboard& scene);
void juonikpl53(Storyboard& scene);
void juonikpl60(Storyboard& scene);
void juonikpl61(Storyboard& scene);
void juonikpl70(Storyboard& scene);
void juonikpl71(Storyboard& scene);
void juonikpl72(Storyboard& scene);
void juonikpl1010(Storyboard& scene);
void juonikpl1011(Storyboard& scene);
void juonikpl1012(Storyboard& scene);
void juonikpl1013(Storyboard& scene);
void juonikpl1021(Storyboard& scene);
void juonikpl1022(Storyboard& scene);
void juonikpl1023(Storyboard& scene);

} // namespace ronkoland
