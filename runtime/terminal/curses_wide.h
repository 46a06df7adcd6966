// The wide-character curses interface (cchar_t, get_wch), whatever the
// compile flags of the including file, and without the pseudo-function
// macros (border, clear, refresh...) that would rewrite our own names.
#pragma once
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>
