/*
 * Hands the run time a default-constructed block and RunAdmin to run.
 */
#include "admin_program.h"
#include "program.h"

int main() { return rt::runProgram(rt::Block{}, valdor::RunAdmin); }
