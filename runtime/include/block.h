// The shared common block: an ordered list of text and number items that a
// program hands to the next one when it chains. The run time knows only the
// items' kinds; the suite gives them their meaning.
#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

using BlockItem = std::variant<std::string, float>;

struct Block {
  std::vector<BlockItem> items;
  bool operator==(const Block&) const = default;
};

// Text form of a block, bound to the process id that will read it (the same
// process after exec), with a check value.
std::string encodeBlock(const Block& block, long pid);
// Decodes a block; nullopt when the text is damaged, of another layout or
// meant for another process.
std::optional<Block> decodeBlock(const std::string& text, long pid, const Block& layout);

// The environment variable that carries the block across exec.
inline constexpr const char* kBlockVariable = "VALDOR_COMMON";

}  // namespace rt
