#pragma once

#include <stdexcept>

namespace engine {

/// The program cannot go on. The message is one line for the player: `main` prints it and ends non-zero.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
