#pragma once

#include <string>

#include "core/prelude.hpp"

// What the settings and the credits have in common: one group over the menus' picture.

namespace ronkoland {

enum class ReturnPage { Title = 1, Chapters = 2, Levels = 3 };

/// Makes the screen's group, with its background and heading, and starts to fade it in.
NodeHandle openPanelScreen(std::string heading);

/// Fades the screen out, removes it and opens the page. From now on it takes no touches.
void closePanelScreen(NodeHandle screen, ReturnPage next);

/// A dark plate with a white rim: a panel or a button.
NodeHandle rimmedPlate(NodeHandle screen, Vec2 centre, Vec2 size, double cornerRadius);

/// The panel on the right, which holds lines of text.
NodeHandle addPanel(NodeHandle screen, double y, double height);
void addPanelLine(NodeHandle screen, std::string text, double y, double size);

} // namespace ronkoland
