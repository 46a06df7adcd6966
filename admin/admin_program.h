// ADMIN, the supervisor's program over the trainee records: one object per
// run, its screens as member functions. A screen draws, waits and returns
// the screen to run next; the loop in Run() runs them until the program
// leaves for the menu program or ends.
#pragma once
#include <string>

#include "conventions.h"
#include "program_step.h"
#include "records.h"
#include "runtime.h"

namespace valdor {

// The double-line frame of the administration menu and the single-line
// box of the edit/delete and printout menus.
inline constexpr Box kMenuFrame{4, 22, 17, 52, true};
inline constexpr Box kMenuBox{5, 14, 15, 63};

class AdminProgram;
using AdminStep = ProgramStep<AdminProgram>;

class AdminProgram {
 public:
  explicit AdminProgram(rt::Runtime& rt);
  // Start-up, then the screens until the program leaves.
  void Run();

  // ---- the menus (admin_menu.cpp)
  AdminStep RunAdminMenu();
  void CheckSetupFlag();  // does not return when the set-up was not done
  AdminStep EditDeleteMenu();
  [[noreturn]] void ExitAdmin();

  // ---- progress list and one trainee's record (progress_list.cpp, view_record.cpp)
  AdminStep ShowTraineeProgress();
  AdminStep ViewTraineeRecord();

  // ---- edit and delete (edit_record.cpp, job_class_change.cpp, delete_record.cpp)
  AdminStep EditTraineeRecord();
  AdminStep EditNameQuestion();  // the restart point of a failed edit search
  // The class menu: "1" to "3" a new classification, "4" back unchanged.
  char ChangeJobClass();
  AdminStep DeleteTraineeRecord();
  AdminStep DeleteNameQuestion();  // the restart point of a failed delete search

  // ---- printouts (printout_menu.cpp, report_on_all.cpp, certificate.cpp)
  AdminStep PrintoutMenu();
  AdminStep PrintIndividualReport();
  AdminStep PrintReportOnAll();
  AdminStep PrintCertificate();
  AdminStep ShowCertificateRefused();
  void SendPrinterStart();
  void PrintReportHeading();

  // ---- name search (name_search.cpp)
  enum class Search { Found, GiveUp, Restart };
  // Clears the screen and asks the name question of the caller code ("1"
  // view, "2" edit, "3" delete, "4" individual report, "5" certificate).
  void AskTraineeName(char callerCode);
  // Scans the open trainee file for the typed name. Not found: the notice
  // and the not-found prompt; GiveUp and Restart leave the file closed.
  Search FindTrainee(char callerCode);
  // true: the name was typed wrongly, ask again (the file is closed).
  bool NameNotFoundPrompt();

 private:
  AdminStep afterFailedSearch(Search result, AdminStep restart);
  // The found screen's first lines under the name question (edit, delete).
  void ShowFoundHeading();
  // Re-reads the trainee's slot under the record lock, lets `change` alter
  // the fields it changes and writes the slot back, in one locked step: a
  // grade written meanwhile by a trainee's session stays. A slot that
  // another session emptied, or gave to another trainee, in the meantime is
  // left as it is: false, and nothing was written. The slot is told by the
  // name it held when found (or as this edit last wrote it), not by the
  // buffer, which a skipped rewrite leaves holding the other trainee's
  // record.
  template <class Change>
  bool RewriteSlot(Change change) {
    return rt_.underLock(trainee_, [&] {
      trainee_.read(recordNumber_);
      // (A slot past the end of the file is written, and fails as it must.)
      const bool stillHis = recordNumber_ > trainee_.wholeRecords() ||
                            (trainee_.get(TraineeRecord::slotStatus) != EmptySlotMark &&
                             trainee_.get(TraineeRecord::traineeName) == slotName_);
      if (!stillHis) return false;
      change(trainee_);
      trainee_.write(recordNumber_);
      slotName_ = trainee_.get(TraineeRecord::traineeName);
      return true;
    });
  }
  // The edit menu's choices: each makes its change and asks the follow-up
  // question, and says what the menu does next.
  enum class AfterEdit {
    SameMenu,          // the next choice, with the menu as it stands
    MenuAgain,         // the menu drawn again, then the next choice
    End,               // the end of the edit
    ChangedMeanwhile,  // the slot changed hands: nothing was written
  };
  void ShowEditMenu();
  AfterEdit EditName();
  AfterEdit EditIdNumber();
  AfterEdit EditJobClass();
  AfterEdit LeaveEdit();
  // "ANY OTHER CHANGES": onYes for "Y", End for "N".
  AfterEdit AskOtherChanges(AfterEdit onYes);
  // The notice after a rewrite that found the slot changed hands; then the
  // edit/delete menu, with the trainee file closed.
  AdminStep SlotChangedMeanwhile();
  void ReadIdNumberFlag();
  void FinishPrintout();

  rt::Runtime& rt_;
  rt::RecordFile trainee_;
  std::string typedName_;
  long recordNumber_ = 0;
  std::string slotName_;  // the stored name of the trainee's slot
  std::string idNumbersInUse_;
  // Read by the printout menu, in force for the printout chosen.
  std::string printerType_, startCodes_, emphasisOnCodes_, emphasisOffCodes_, yearText_;
};

// The program's entry: ADMIN.
void RunAdmin(rt::Runtime& rt);

}  // namespace valdor
