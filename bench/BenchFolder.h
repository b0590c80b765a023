#pragma once
// A fresh temporary data folder for a benchmark that writes a save.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bench_support {

inline std::filesystem::path FreshFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "flapjack-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

}  // namespace bench_support
