// The objective screen of each lesson and the hand-over to the lesson
// program: the lesson number into the block, the disk prompt, the chain.
#include <string>
#include <vector>

#include "conventions.h"
#include "main_program.h"

namespace valdor {

namespace {

// The column places the heading and its underline; the lines themselves start at column 17 for
// every lesson. The prompt row has to lie below the last line: five lines from row 12 end on row
// 16, and the prompts stand on 18 or 19.
struct LessonObjective {
  std::string_view heading;
  int column;
  int promptRow;
  std::vector<std::string_view> lines;  // at most 52 characters each
};

// The table is built on the first call and lives until the program ends, so the reference handed
// out stays valid. Entries are found by position and must stay in lesson order.
const LessonObjective& objective(int n) {
  static const LessonObjective kObjectives[] = {
      {"LESSON 1:  HISTORICAL PERSPECTIVES AND BASIC REQUIREMENTS", 12, 19,
       {"You will learn how the federal right-to-know rules",
        "came about, what OSHA's Hazard Communication",
        "Standard requires of employers whose workers use",
        "hazardous chemicals, and what it gives you: the",
        "right to know about the chemicals on your job."}},
      {"LESSON 2:  AN OVERVIEW OF BASIC CHEMISTRY", 23, 19,
       {"You will learn the basic ideas of chemistry: matter",
        "and its states, elements, compounds and mixtures,",
        "and how chemicals react and bond.  You will also",
        "meet the common kinds of chemicals that this course",
        "discusses: acids, bases, salts, oxidizers and more."}},
      {"LESSON 3:  CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS", 18, 19,
       {"You will learn the six categories of chemicals used",
        "at work, such as flammables, oxidizers, corrosives",
        "and poisons, the hazards of each category to your",
        "health and safety, and the precautions that protect",
        "you against those hazards."}},
      {"LESSON 4:  INCOMPATIBLE CHEMICALS", 23, 19,
       {"You will learn which chemicals are incompatible,",
        "what can happen when they are mixed or stored",
        "together (heat, fire, explosion or toxic gases),",
        "and the precautions that keep such accidents from",
        "happening."}},
      {"LESSON 5:  MOVING AND STORAGE", 26, 18,
       {"You will learn the rules for moving chemicals",
        "safely from place to place and for storing them",
        "in the right place and in the right way."}},
      {"LESSON 6:  MIXING AND HANDLING", 26, 18,
       {"You will learn the hazards of mixing and handling",
        "chemicals and the precautions to take: what to",
        "check before you mix, the order and rate of mixing,",
        "and how to handle chemicals safely on the job."}},
      {"LESSON 7:  LABELING AND HAZARD CLASSIFICATIONS", 17, 18,
       {"You will learn why every container of a chemical",
        "must carry a correct label, how to read the colors,",
        "numbers, symbols and letters of in-plant labels,",
        "and the hazard classes that the labels show, from",
        "corrosives and flammables to compressed gases."}},
      {"LESSON 8:  MATERIAL SAFETY DATA SHEETS", 23, 18,
       {"You will learn what a material safety data sheet",
        "holds, who must have one, and how to use it to",
        "work safely with a chemical."}},
      {"LESSON 9:  SAFETY CLOTHING AND EQUIPMENT", 21, 18,
       {"You will learn the kinds of protective clothing and",
        "equipment, from goggles and gloves to respirators,",
        "what each one protects against, and how to choose",
        "the right one for the job."}},
      {"LESSON 10:  EMERGENCY PROCEDURES", 25, 18,
       {"You will learn how to report an emergency, give",
        "first aid for injuries, chemical burns, bleeding",
        "and electric shock, and what to do in a fire or",
        "after a chemical spill."}},
  };
  // n must be 1 to 10 and is not checked here; ChoosePracticeLesson passes on just those numbers.
  // Lesson 3 is entry 2.
  return kObjectives[n - 1];
}

}  // namespace

// Leaves the program by the chain at its end, so no next step is returned. Until then F1 or F2 can
// still abandon the screen, and RunFrom closes the trainee file in that case.
Step MainProgram::StartLesson(int lesson) {
  const LessonObjective& o = objective(lesson);
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(6, o.column, o.heading);
  rt_.printAt(7, o.column, std::string(o.heading.size(), '-'));
  rt_.printAt(9, 35, "OBJECTIVE");
  rt_.printAt(10, 35, "---------");
  int row = 12;
  for (auto line : o.lines) rt_.printAt(row++, 17, line);
  rt_.printAt(o.promptRow, 23, "PRESS THE SPACE BAR TO CONTINUE");
  rt_.flushKeyboard();
  rt_.waitSpace();
  // Lesson 3 has one more screen between its objective and the disk prompt. The screen is cleared
  // and framed again below, so nothing of it remains under the prompt.
  if (lesson == 3) ShowCompanySpecifications();

  // Has to come before PromptDiskSwap, which works out the disk from this number, and before
  // toBlock, which carries it to the lesson. Lesson 3 gives (3 - 1) / 2 = 1, hence LESSON DISK B;
  // lesson 4 gives the same disk.
  cb_.lessonNumber = static_cast<float>(lesson);
  rt_.cls();
  DrawScreenFrame(rt_);
  PromptDiskSwap();
  // Closed here because control does not come back to this object after the chain.
  traineeFile_.close();
  const std::string program = "LESSON" + std::to_string(lesson) + ".COM";
  // The block is the state that goes along to the lesson program, so whatever the lesson needs
  // must be in cb_ by now.
  rt_.chain(chainName(program, "B:", cb_.driveSetupCode), cb_.toBlock());
}

}  // namespace valdor
