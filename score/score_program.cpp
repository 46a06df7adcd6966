/*
 * Carries a scoring session from the incoming common block through one test to the chain back to
 * MAIN. The lesson number picks a quiz, the final test or no test, and the outcome travels back in
 * the common block. The steps depend on their order: the question tables and the random seed must
 * be ready before a test draws its questions.
 */
#include "score_program.h"

#include "bank_text.h"
#include "conventions.h"
#include "drawing.h"
#include "error_screen.h"
#include "text.h"

namespace valdor::score {

namespace {
constexpr double kOpeningPause = 18759;
constexpr double kOpeningWait = 29573;

// Indexed by lesson number less one, so the order must follow the lessons and there must be
// `kLessons` entries.
const char* const kCourseSubjects[] = {
    "HISTORICAL PERSPECTIVES/BASIC REQUIREMENTS",
    "AN OVERVIEW OF BASIC CHEMISTRY",
    "CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS",
    "INCOMPATIBLE CHEMICALS",
    "MOVING AND STORAGE",
    "MIXING AND HANDLING",
    "LABELING AND HAZARD CLASSIFICATION",
    "MATERIAL SAFETY DATA SHEETS",
    "SAFETY CLOTHING AND EQUIPMENT",
    "EMERGENCY PROCEDURES",
};
constexpr const char* kFinalTestSubject = "A GENERAL COMPETENCY TEST";
}  // namespace

// The reader holds a view of the bank text, not a copy, so that text must outlive this object.
ScoreProgram::ScoreProgram(rt::Runtime& rt, CommonBlock block)
    : rt_(rt), cb_(std::move(block)), bank_(bankText()) {}

void ScoreProgram::Run() {
  rt_.cls();
  // Installed ahead of the picture and the question bank, so that it is in place while they load.
  installErrorScreen(rt_, kScoreErrorScreen);
  if (cb_.displayFlag == "GOOD")
    showStartPicture(rt_, pictureName("SCORE.GRF", cb_.driveSetupCode), kScorePicture);
  else
    rt_.color(3, 0);
  ShowOpeningScreen();
  // LessonQuiz reads these tables; FinalTest frees them and reads the bank again from its start.
  lessonTables_ = LoadQuestionBank(bank_);
  SeedRandomNumbers();
  if (RunTest()) {
    ShowResults();
    // The sheet is offered unless the flag holds exactly "OK".
    if (cb_.noPrinterFlag != "OK") OfferResultSheet();
  } else {
    // No test was asked: the lesson number goes back as one that MAIN
    // records nothing for, and the score percent is left as it came.
    cb_.lessonNumber = 0;
  }
  rt_.cls();
  DrawScreenFrame(rt_);
  PromptDiskSwap();
  ChainToMain();
}

void ScoreProgram::ShowOpeningScreen() {
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(6, 15, "THIS NOW BEGINS THE TESTING PORTION OF THE PROGRAM.");
  rt_.printAt(9, 15, "ANSWER EACH QUESTION TO THE BEST OF YOUR KNOWLEDGE.");
  rt_.pause(kOpeningPause);
  rt_.printAt(12, 8, "IF YOU DO NOT PASS THIS TIME, YOU CAN ALWAYS DO THIS SESSION AGAIN.");
  rt_.printAt(15, 10, "PRESS THE SPACE BAR TO CONTINUE OR WAIT FOR YOUR FIRST QUESTION.");
  rt_.waitCounts(kOpeningWait);
}

void ScoreProgram::SeedRandomNumbers() {
  // The last two characters of the time text become the seed: "07" gives 7. Equal seeds repeat the
  // same draws, so tests can recur.
  rt_.randomize(rt::textToNum(rt::right(rt_.timeOfDay(), 2)));
}

bool ScoreProgram::RunTest() {
  const int lesson = lessonNumberOf(cb_.lessonNumber);
  // The range test guards both the subject table and the lesson tables, which are indexed by
  // `lesson - 1`.
  if (lesson >= 1 && lesson <= kLessons) {
    courseSubject_ = kCourseSubjects[lesson - 1];
    LessonQuiz(lesson);
    return true;
  }
  if (lesson != static_cast<int>(kFinalTest)) return false;
  courseSubject_ = kFinalTestSubject;
  // A letter that no job class has gives no pool and no test.
  if (cb_.jobClass.size() != 1 || poolLessons(cb_.jobClass[0]).empty()) return false;
  FinalTest(cb_.jobClass[0]);
  return true;
}

// Matches the counts that the two tests pass to the drawing, so the printed total agrees with the
// percent.
int ScoreProgram::questionsAsked() const {
  return isFinalTest() ? kFinalTestQuestions : kLessonQuizQuestions;
}

}  // namespace valdor::score

namespace valdor {
void RunScore(rt::Runtime& rt) {
  // The common block left by the calling program is decoded here and belongs to this run from then
  // on.
  score::ScoreProgram program(rt, CommonBlock::fromBlock(rt.incomingBlock()));
  program.Run();
}
}  // namespace valdor
