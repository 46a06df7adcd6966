// The two screens that show the business running the training: the company
// title screen in the 40-column text of the graphics mode, and the
// company specifications with its five most hazardous chemicals.
#include <string>

#include "main_program.h"
#include "text.h"

namespace valdor {

void MainProgram::ShowCompanyTitle() {
  const bool colour = cb_.displayFlag == "GOOD";
  rt_.cls();
  rt_.screenMode(rt::ScreenMode::Graphics320);
  if (colour) rt_.color(9, 0);

  const std::string heading = "        VALDOR TRAINING";
  rt_.locate(1, 1);
  rt_.print("");
  rt_.print("          HAZARDOUS MATERIALS");
  rt_.print("");
  rt_.print(heading);
  rt_.print(rt::spaces(8) + std::string(rt::trimLeft(heading).size(), '-'));
  rt_.print("                 FOR");
  rt_.print("                 ---");
  rt_.print("  " + std::string(36, '_'));
  for (int row = 9; row <= 19; ++row) {
    rt_.printAt(row, 2, "\xB3");
    rt_.printAt(row, 39, "\xB3");
  }

  city_ = rt::trimRight(city_);
  rt_.printAt(10, 4, companyName_);
  rt_.printAt(12, 4, companyLine2_);
  rt_.printAt(14, 4, streetAddress_);
  rt_.printAt(16, 4, city_ + ",  " + state_);
  rt_.printAt(18, 22, postalCode_);
  rt_.printAt(19, 3, std::string(36, '_'));
  // Back to the 80-column text in MAIN's colours, also when F1 or F2 ends
  // the wait: the outline and the options menu are text screens.
  auto leaveGraphics = [&] {
    rt_.cls();
    rt_.screenMode(rt::ScreenMode::Graphics640);
    rt_.screenMode(rt::ScreenMode::Text80);
    if (colour)
      rt_.color(6, 1, 2);
    else
      rt_.color(3, 0);
  };
  try {
    rt_.waitCounts(34579);
  } catch (const rt::KeyTrap&) {
    leaveGraphics();
    throw;
  }
  leaveGraphics();
}

void MainProgram::ShowCompanySpecifications() {
  rt_.cls();
  rt_.locate(1, 1);
  rt_.print("");
  rt_.print("                          COMPANY SPECIFICATIONS");
  rt_.print("                          ----------------------");
  rt_.print("");
  rt_.print(rt::spaces(9) + std::string(60, '_') + rt::spaces(8));
  rt_.print("");
  for (int row = 6; row <= 21; ++row) {
    rt_.printAt(row, 9, "\xB3");
    rt_.printAt(row, 70, "\xB3");
  }
  rt_.printAt(7, 20, "THE FOLLOWING ARE THE FIVE MOST HAZARDOUS");
  rt_.printAt(9, 20, "  CHEMICALS AT YOUR BUSINESS LOCATION:");
  rt_.printAt(10, 20, "  ------------------------------------");
  for (int i = 0; i < 5; ++i)
    rt_.printAt(12 + 2 * i, 25, std::to_string(i + 1) + ".  " + hazardousChemicals_[i]);
  rt_.printAt(21, 10, std::string(60, '_'));
  rt_.print("");
  rt_.print("                   **  PRESS THE SPACE BAR TO CONTINUE  **");
  rt_.waitSpace();
}

}  // namespace valdor
