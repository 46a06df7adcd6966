// MAIN, the training session: one object per run, its screens as member
// functions. A screen draws, waits and returns the screen to run next; the
// loop in Run() runs them, and turns F1 and F2, which are live for the
// whole run, into the course outline on the screen or on the printer.
#pragma once
#include <functional>
#include <string>

#include "common_block.h"
#include "program_step.h"
#include "runtime.h"

namespace valdor {

class MainProgram;
using Step = ProgramStep<MainProgram>;
using StepFn = Step::Fn;

class MainProgram {
 public:
  MainProgram(rt::Runtime& rt, CommonBlock block);
  // Runs the program to its exit (a chain, the menu program, or the end).
  void Run();
  const CommonBlock& block() const { return cb_; }

  // ---- start-up, dispatch and the loop (main_program.cpp)
  Step Start();
  // F1 and F2 are labelled, F3 to F10 get empty labels: they produce nothing.
  void SetSoftKeys();
  Step FreshStart();
  // Runs the screens from the given one (Run() starts at Start).
  void RunFrom(Step first);

  // ---- the set-up files (setup_files.cpp)
  void CheckSetupFlag();  // does not return when not set up
  [[noreturn]] void ShowSetupNotice();
  void LoadSetup();
  void ReadSetupWorkValues();  // on a return: record 1 of CONFIG2.DAT

  // ---- start screens (start_screens.cpp)
  Step ShowPromptsBox();  // first of the start screens
  Step ConfirmDate();
  Step EnterDate();
  Step ShowOperationalNotes();
  Step ShowTitleScreen();

  // ---- company screens (company_screens.cpp)
  void ShowCompanyTitle();
  void ShowCompanySpecifications();

  // ---- course screens and the course outline (course_screens.cpp,
  // course_outline_printout.cpp)
  Step ShowIntroduction();  // the course introduction and what follows it
  Step ShowCourseObjective();
  Step ShowLessonPlan();
  Step ShowProfessionalIntent();
  Step DisplayCourseOutline();  // F1
  Step PrintCourseOutline();    // F2

  // ---- sign-in (signin.cpp)
  Step EnterTraineeName();
  Step FindTrainee();
  bool CheckFreeSlots(double usedSlots, double slotCount);
  bool ConfirmNameSpelling();
  Step ShowFoundTrainee();
  void ShowGradeListing();

  // ---- enrolment (enrolment.cpp)
  Step AskToBeAdded();
  Step EnterIdNumber();
  Step ChooseJobClass();
  bool FindEmptySlot();
  void ShowNoEmptySlot();
  Step InitTraineeRecord(char jobClass);

  // ---- course options and progression (course_options.cpp, progression.cpp)
  Step CourseOptions();
  Step QuitSession();
  Step ContinueCourse();
  Step StartFinalTest();
  // The check form without a change; the update form with the change to
  // the record found, written in the same locked step as the search.
  bool RefindTrainee(const std::function<void(rt::RecordFile&)>& update = {});
  bool SearchTrainee(long& record, double* usedSlots = nullptr);
  Step ShowAlreadyCertified();

  // ---- practice choice, lesson hand-over and disk-swap prompt
  // (practice_choice.cpp, lesson_objectives.cpp, disk_swap.cpp)
  Step ChoosePracticeLesson();
  // Objective screen of lesson n, then the disk-swap prompt and the chain.
  Step StartLesson(int lesson);
  void PromptDiskSwap();

  // ---- recording of a returned score (recording.cpp)
  Step StoreResult();

 private:
  rt::Runtime& rt_;
  CommonBlock cb_;

  // Set-up work values (full field widths, blank padding kept).
  std::string companyName_, companyLine2_, streetAddress_, city_, state_, postalCode_;
  std::string traineeSlotCount_, idNumbersInUse_;
  std::string hazardousChemicals_[5];
  // Shared with the F1 display: "Y" while the lesson plan was called up by
  // F1 (it then leads back to the course options), "N" once they are drawn.
  std::string outlineDisplayFlag_;
  // CONFIG3.DAT while a step of the sign-in, enrolment, course or recording
  // has it open; a step left by F1 or F2 has it closed by Run().
  rt::RecordFile traineeFile_;
  std::string notFoundFlag_;  // "Y": not on file and confirmed as typed
  std::string idEntry_;       // the identification number as entered
  long record_ = 0;           // the trainee record number, as a record number
};

// The program's entry: MAIN.
void RunMain(rt::Runtime& rt);

}  // namespace valdor
