// The main window's controls as the window design has them: names, nesting, kinds and the properties that
// no skin changes (hidden panels, bold headings, hand cursors, sorted lists, the name field's limit).
// The skin's layout moves and sizes them afterwards.
#pragma once

#include "ui/Form.h"

namespace bp::shell {

inline constexpr int kFaceWidth = 800;
inline constexpr int kFaceHeight = 572;
inline constexpr int kNameLength = 14;

// Adds every control of the main window to the (empty) form.
void BuildMainWindow(ui::Form& form);

}  // namespace bp::shell
