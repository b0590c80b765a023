#pragma once
// The app's read-only packaged assets (assets/streaming of the checkout, or of
// $FLAPJACK_ASSETS_DIR): the content sets the folder at start-up.

#include <filesystem>

namespace engine {

class StreamingAssets {
  public:
    StreamingAssets() = delete;
    static void SetFolder(std::filesystem::path folder) { Stored() = std::move(folder); }
    // Empty until set.
    static const std::filesystem::path& Folder() { return Stored(); }

  private:
    static std::filesystem::path& Stored() {
        static std::filesystem::path folder;
        return folder;
    }
};

}  // namespace engine
