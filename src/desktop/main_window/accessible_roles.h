#pragma once

namespace trajectoire {

// Gives the window's own widgets the roles assistive technology announces:
// the window a window, the captioned frame a group, the picture an image
// with its description. Without it the toolkit takes the window for a
// filler and the picture box for a frame, which screen readers read as a
// window of its own. Installed once, before any of them is asked for.
void InstallAccessibleRoles();

}  // namespace trajectoire
