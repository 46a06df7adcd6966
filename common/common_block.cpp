/*
 * Turns the common block into a flat list of items for a chain and back again, and builds the file
 * names used with each drive set-up. Items are known only by position, so toBlock and fromBlock
 * must keep the same order. The layout is derived from toBlock and serves fromBlock as its check.
 */
#include "common_block.h"

namespace valdor {

rt::Block CommonBlock::toBlock() const {
  return rt::Block{{displayFlag, noPrinterFlag, recordNumber, traineeName, traineeId, gradedMode,
                    lessonNumber, scorePercent, driveSetupCode, sessionDate, jobClass, printerType,
                    printerStartCodes, emphasisOnCodes, emphasisOffCodes, codeField3, codeField4}};
}

CommonBlock CommonBlock::fromBlock(const rt::Block& block) {
  CommonBlock c;
  // A block with another item count or a wrong kind yields the defaults, never a partly filled
  // result. This check also keeps the std::get calls below from throwing.
  if (block.items.size() != layout().items.size()) return c;
  for (std::size_t i = 0; i < block.items.size(); ++i)
    if (block.items[i].index() != layout().items[i].index()) return c;
  // Item numbers count from 1, as in the struct's comments, hence the n - 1.
  auto text = [&](int n) { return std::get<std::string>(block.items[n - 1]); };
  auto num = [&](int n) { return std::get<float>(block.items[n - 1]); };
  c.displayFlag = text(1);
  c.noPrinterFlag = text(2);
  c.recordNumber = num(3);
  c.traineeName = text(4);
  c.traineeId = text(5);
  c.gradedMode = num(6);
  c.lessonNumber = num(7);
  c.scorePercent = num(8);
  c.driveSetupCode = text(9);
  c.sessionDate = text(10);
  c.jobClass = text(11);
  c.printerType = text(12);
  c.printerStartCodes = text(13);
  c.emphasisOnCodes = text(14);
  c.emphasisOffCodes = text(15);
  c.codeField3 = text(16);
  c.codeField4 = text(17);
  return c;
}

const rt::Block& CommonBlock::layout() {
  static const rt::Block layout = CommonBlock{}.toBlock();
  return layout;
}

// Compares for equality instead of rounding: 11 gives 11, while 2.5 gives 0.
int lessonNumberOf(float lessonNumber) {
  for (int n = 1; n <= static_cast<int>(kFinalTest); ++n)
    if (lessonNumber == static_cast<float>(n)) return n;
  return 0;
}

std::string chainName(const std::string& program, const std::string& drivePrefix,
                      const std::string& driveSetupCode) {
  // An empty code takes the prefix here, whereas pictureName leaves the name plain.
  if (driveSetupCode == "1" || driveSetupCode == "3") return program;
  return drivePrefix + program;
}

std::string pictureName(const std::string& picture, const std::string& driveSetupCode) {
  return driveSetupCode == "2" ? "B:" + picture : picture;
}

}  // namespace valdor
