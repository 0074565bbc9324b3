#pragma once

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

/// A data folder that lasts as long as the run.
struct ScratchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / fmt::format("lexmarrow-autoplay-{}", getpid());

  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
