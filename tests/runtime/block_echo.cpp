// Helper of the block test: writes the block it was started with.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "block.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  // The item kinds, in order, must match those of the block the test sends. Otherwise decoding
  // yields nothing and the file says EMPTY.
  const rt::Block layout{{std::string(), std::string(), 0.0f, std::string(), std::string(), 0.0f, 0.0f, 0.0f}};
  const char* text = std::getenv(rt::kBlockVariable);
  std::ofstream out(argv[1], std::ios::binary);
  const auto block = text ? rt::decodeBlock(text, ::getpid(), layout) : std::nullopt;
  if (!block) {
    out << "EMPTY";
    return 0;
  }
  for (const auto& item : block->items) {
    if (const auto* s = std::get_if<std::string>(&item)) {
      out << *s << '|';
    } else {
      // Default stream formatting drops trailing zeros, so 3.0f is written as 3 and 87.5f as 87.5.
      std::ostringstream n;
      n << std::get<float>(item);
      out << n.str() << '|';
    }
  }
  return 0;
}
