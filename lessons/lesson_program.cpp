#include "lesson_program.h"

#include <string>

#include "common_block.h"
#include "conventions.h"
#include "disk_prompt.h"
#include "error_screen.h"

namespace valdor {

namespace {

constexpr double kMenuNoticePause = 3000;

enum class MenuChoice { Review, Quiz, Quit };

void ShowTutorialScreens(rt::Runtime& rt, const LessonData& lesson) {
  for (const TutorialScreen& screen : lesson.screens) {
    rt.cls();
    DrawLessonFrame(rt, lesson);
    for (const ScreenLine& line : screen.lines) rt.printAt(line.row, line.col, line.text);
    rt.printAt(23, 25, screen.prompt);
    rt.waitSpace();
  }
}

// The key is taken at once; the Enter that the prompt asks for is left in
// the type-ahead for whatever reads next.
MenuChoice ClosingMenu(rt::Runtime& rt, const LessonData& lesson) {
  rt.cls();
  DrawLessonFrame(rt, lesson);
  for (int i = 0; i < 4; ++i) rt.printAt(6 + 2 * i, 11, lesson.closingMenu[i]);
  rt.printAt(14, 25, "1.  Review");
  rt.printAt(15, 25, "2.  Take Quiz");
  rt.printAt(16, 25, "3.  Quit");
  rt.printAt(18, 20, "PLEASE ENTER THE NUMBER AND PRESS THE ENTER KEY.");
  constexpr MenuChoice kChoices[] = {MenuChoice::Review, MenuChoice::Quiz, MenuChoice::Quit};
  return kChoices[waitForChoice(rt, "123", Notice{20, 30, lesson.menuNotice, kMenuNoticePause, lesson.noticeBlanks, false})];
}

// The instruction for one floppy drive names the lesson's disk.
std::string oneDriveInstruction(const LessonData& lesson) {
  return std::string("Remove your LESSON DISK ") + lesson.diskLetter + ", insert your SCORE DISK, and press 1";
}

[[noreturn]] void TakeQuiz(rt::Runtime& rt, const LessonData& lesson, CommonBlock block) {
  block.lessonNumber = static_cast<float>(lesson.number);
  rt.cls();
  DrawLessonFrame(rt, lesson);
  const std::string oneDrive = oneDriveInstruction(lesson);
  promptForDisk(rt, block.driveSetupCode, {oneDrive, lesson.swapTwoDrives, lesson.swapPause});
  rt.chain(chainName("SCORE.COM", "B:", block.driveSetupCode), block.toBlock());
}

// A lesson program holds no file open, so there is nothing to close.
[[noreturn]] void Quit(rt::Runtime& rt) {
  rt.cls();
  rt.screenMode(rt::ScreenMode::Text80);
  rt.startProgram("VLD");
}

}  // namespace

void DrawLessonFrame(rt::Runtime& rt, const LessonData& lesson) {
  DrawScreenFrame(rt);
  rt.printAt(4, 35, lesson.frameTitle);
  rt.printAt(5, 35, std::string(lesson.frameTitle.size(), '-'));
}

void RunLesson(rt::Runtime& rt, const LessonData& lesson) {
  installErrorScreen(rt, lessonErrorScreen(lesson.errorWording));
  // Started from the operating system's prompt, the block is empty: no
  // picture, and the quiz is chained with the drive prefix.
  const CommonBlock block = CommonBlock::fromBlock(rt.incomingBlock());
  if (block.displayFlag == "GOOD")
    showStartPicture(rt, pictureName(std::string(lesson.pictureName), block.driveSetupCode), kLessonPicture);
  else
    rt.color(3, 0);
  for (;;) {
    ShowTutorialScreens(rt, lesson);
    switch (ClosingMenu(rt, lesson)) {
      case MenuChoice::Review:
        break;
      case MenuChoice::Quiz:
        TakeQuiz(rt, lesson, block);
      case MenuChoice::Quit:
        Quit(rt);
    }
  }
}

}  // namespace valdor
