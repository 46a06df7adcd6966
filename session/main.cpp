/*
 * Hands the runtime the common block's layout and RunMain to run.
 */
#include "common_block.h"
#include "main_program.h"
#include "program.h"

int main() { return rt::runProgram(valdor::CommonBlock::layout(), valdor::RunMain); }
