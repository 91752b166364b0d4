// SPDX-License-Identifier: MIT
#include "program_icon.h"

#include "resource_ids.h"

// Loads the icon at the system's metrics for the asked size; without LR_SHARED every call makes a
// handle of its own.
HICON ProgramIcon(HINSTANCE Instance, bool Small) {
  return static_cast<HICON>(LoadImageW(Instance, MAKEINTRESOURCEW(PROGRAM_ICON_ID), IMAGE_ICON,
                                       GetSystemMetrics(Small ? SM_CXSMICON : SM_CXICON),
                                       GetSystemMetrics(Small ? SM_CYSMICON : SM_CYICON), LR_DEFAULTCOLOR));
}
