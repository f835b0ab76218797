#pragma once

namespace ronkoland {

/// Lays the buttons at the open page's right edge, and on the chapter page the "more" button.
void laySideButtons();

/// Fades out the "more" button, if it is there, until the page is built again.
void dismissMoreButton();

} // namespace ronkoland
