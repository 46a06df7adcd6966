// One lesson program; the build gives each executable its lesson number.
#include "common_block.h"
#include "lesson_program.h"
#include "program.h"

int main() {
  return rt::runProgram(valdor::CommonBlock::layout(),
                        [](rt::Runtime& rt) { valdor::RunLesson(rt, valdor::lessonData(VALDOR_LESSON_NUMBER)); });
}
