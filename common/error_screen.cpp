/*
 * Turns a run-time error number into a full-screen message and a decision to retry or end.
 * installErrorScreen gives the runtime a handler that calls showErrorScreen, which clears the
 * screen, has banner write the text for the code, and then waits and decides according to the
 * wording. The wordings are constants holding views of string literals, so a handler can keep a
 * reference to one for the whole run.
 */
#include "error_screen.h"

namespace valdor {

namespace {
constexpr std::string_view kMainFile18 = "MAKE SURE THAT YOU INSERTED THE CORRECT DISK, THEN";
constexpr std::string_view kFile20 = "PRESS THE SPACE BAR TO RESUME THE PROGRAM.";
constexpr std::string_view kMainPrinter18 =
    "C H E C K  P R I N T E R  O R  R E S T A R T   P R O G R A M  &  S E L E C T";
constexpr std::string_view kOtherPrinter18 =
    "C H E C K  P R I N T E R  O R   R E S T A R T  P R O G R A M  &  S E L E C T ";
constexpr std::string_view kMainPaper22 = "ONCE YOU TURN PRINTER ON, PRESS THE SPACE BAR TO CONTINUE.";
constexpr std::string_view kOtherPaper22 = "ONCE YOU TURN THE PRINTER ON, PRESS THE SPACE BAR TO CONTINUE.";
constexpr std::string_view kHaveFile18 = "MAKE SURE YOU HAVE INSERTED THE CORRECT DISK, THEN";
constexpr std::string_view kThatHaveFile18 = "MAKE SURE THAT YOU HAVE INSERTED THE CORRECT DISK, THEN";

// Entry 0 is wording 1. The rows differ only in the two file lines; the printer and paper lines
// are the ones SCORE and ADMIN use too.
constexpr ErrorScreenWording kLessonWordings[4] = {
    {false, kHaveFile18, kFile20, kOtherPrinter18, kOtherPaper22, false},
    {false, kThatHaveFile18, kFile20, kOtherPrinter18, kOtherPaper22, false},
    {false, kMainFile18, kFile20, kOtherPrinter18, kOtherPaper22, false},
    {false, kMainFile18, "PRESS THE SPACE TO RESUME THE PROGRAM.", kOtherPrinter18, kOtherPaper22, false},
};

constexpr double kAdminEndPause = 5500;

// Only writes text: showErrorScreen has cleared the screen before, and does the waiting and the
// choice of action after.
void banner(rt::Runtime& rt, const ErrorScreenWording& w, int code) {
  switch (code) {
    case rt::err::OutOfMemory:
      rt.printAt(18, 23, "O U T  O F  M E M O R Y");
      rt.printAt(20, 23, "P R O G R A M  R E Q U I R E S  2 5 6  K");
      break;
    case rt::err::Internal:
      // Without the flag the screen stays blank for this error, and the wait that follows is the
      // same.
      if (w.restartBanner) rt.printAt(18, 15, "E R R O R, R E S T A R T  P R O G R A M");
      break;
    case rt::err::FileNotFound:
      rt.printAt(16, 24, "F I L E  N O T  F O U N D");
      rt.printAt(18, 10, w.fileLine18);
      rt.printAt(20, 16, w.fileLine20);
      break;
    case rt::err::DeviceTimeout:
      rt.printAt(18, 2, w.printerLine18);
      rt.printAt(20, 22, "N O  P R I N T E R  O P T I O N");
      rt.printAt(22, 10, "ONCE YOU CORRECT PRINTER ERROR, PRESS THE SPACE BAR TO CONTINUE.");
      break;
    case rt::err::OutOfPaper:
      rt.printAt(18, 2, "T U R N  O N  P R I N T E R  O R  R E S T A R T  P R O G R A M  &  S E L E C T");
      rt.printAt(20, 22, "N O  P R I N T E R  O P T I O N");
      rt.printAt(22, 10, w.paperLine22);
      break;
    case rt::err::DiskNotReady:
      rt.printAt(18, 24, "D I S K  N O T  R E A D Y");
      rt.printAt(20, 2, "C H E C K  D I S C,  T H E N  P R E S S  S P A C E  B A R  T O  C O N T I N U E.");
      break;
    default:
      rt.printAt(18, 22, "U N R E C O V E R A B L E  E R R O R");
      rt.printAt(22, 19, "O B T A I N  N E W  P R O G R A M  D I S K.");
      break;
  }
}

// Asked only for ADMIN's ending; the other wordings retry every code except the two tested in
// showErrorScreen.
bool retryable(int code) {
  return code == rt::err::FileNotFound || code == rt::err::DeviceTimeout || code == rt::err::OutOfPaper ||
         code == rt::err::DiskNotReady;
}
}  // namespace

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be local to this file.
const ErrorScreenWording kMainErrorScreen{true, kMainFile18, kFile20, kMainPrinter18, kMainPaper22, false};
const ErrorScreenWording kScoreErrorScreen{false, "MAKE SURE THAT YOU HAVE INSERTED THE CORRECT DISK, THEN ",
                                           kFile20, kOtherPrinter18, kOtherPaper22, false};
const ErrorScreenWording kAdminErrorScreen{false, kHaveFile18, kFile20, kOtherPrinter18, kOtherPaper22, true};

const ErrorScreenWording& lessonErrorScreen(int wording) {
  // Wordings count from 1, so 4 reads entry 3. A number outside 1 to 4, such as 0 or 7, gives
  // wording 1 instead of reading beyond the table.
  return kLessonWordings[(wording >= 1 && wording <= 4) ? wording - 1 : 0];
}

rt::ErrorAction showErrorScreen(rt::Runtime& rt, const ErrorScreenWording& w, int code) {
  rt.cls();
  banner(rt, w, code);
  if (w.adminEnding) {
    if (retryable(code)) {
      rt.waitSpace();
      return rt::ErrorAction::Retry;
    }
    rt.pause(kAdminEndPause);
    return rt::ErrorAction::End;
  }
  rt.waitKey();
  if (code == rt::err::OutOfMemory || code == rt::err::Internal) {
    rt.cls();
    return rt::ErrorAction::End;
  }
  // Reached by the codes of banner's default case as well, so after a key they are retried too.
  return rt::ErrorAction::Retry;
}

void installErrorScreen(rt::Runtime& rt, const ErrorScreenWording& wording) {
  // Both are captured by reference, so the runtime and the wording must outlive the handler; a
  // temporary wording would dangle.
  rt.onError([&rt, &wording](int code) { return showErrorScreen(rt, wording, code); });
}

}  // namespace valdor
