#pragma once
// The publisher's statistics entry points used at start-up.

namespace Kz {

class MyGameTj {
  public:
    // The loading scene is shown.
    static void LoadingShow();
    // The home set-up (Main calls it once per run).
    static void HomeShow();
};

}  // namespace Kz
