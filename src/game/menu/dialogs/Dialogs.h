#pragma once

namespace qv {

/// The common dialogs and the scene-loading screen.
void RegisterDialogScreens();

}  // namespace qv
