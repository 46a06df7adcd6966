/*
 * Starts the runtime with the common block's layout and RunScore as the program to run.
 */
#include "common_block.h"
#include "program.h"
#include "score_program.h"

int main() { return rt::runProgram(valdor::CommonBlock::layout(), valdor::RunScore); }
