// The completion certificate of a trainee who passed the final test, and
// the refusal screen for one who did not.
#include <string>

#include "admin_program.h"
#include "certificate_layout.h"
#include "records.h"
#include "text.h"

namespace valdor {

namespace {
// Copies what is printed into strings of its own, so the company file can be closed before
// printing starts. The fill values pad lines of varying text to the 76 columns between the sides
// of the frame.
CertificateData LoadCertificateData(const rt::RecordFile& company, const rt::RecordFile& trainee,
                                    const std::string& typedName, const std::string& year) {
  CertificateData d;
  d.name = rt::upper(typedName);
  d.companyName = company.get(CompanyRecord::companyName);
  d.street = company.get(CompanyRecord::streetAddress);
  d.city = company.get(CompanyRecord::city);
  while (!d.city.empty() && d.city.back() == ' ') d.city.pop_back();
  // The city line has 22 leading blanks, the city, ", ", a state of 2, two blanks and a postal
  // code of 15. With a city of 6 letters the fill is 27, and 22 + 6 + 2 + 2 + 2 + 15 + 27 = 76.
  // The trailing blanks must be cut first, or they would count as part of the city.
  d.cityFill = 33 - static_cast<int>(d.city.size());
  d.state = company.get(CompanyRecord::state);
  d.postalCode = company.get(CompanyRecord::postalCode);
  // Each fill belongs to its text. The line has 9 blanks, 30 characters of wording, the class text
  // and a full stop: 9 + 30 + 12 + 1 + 24 = 76 for management, 9 + 30 + 17 + 1 + 19 = 76 for the
  // other two. A changed class text needs a new fill.
  const std::string letter = DeriveJobClass(trainee);
  if (letter == "C") {
    d.classText = "`CLERICAL WORKER'";
    d.classFill = 19;
  } else if (letter == "M") {
    d.classText = "`MANAGEMENT'";
    d.classFill = 24;
  } else {
    d.classText = "`CHEMICAL WORKER'";
    d.classFill = 19;
  }
  d.yearText = year;
  return d;
}
}  // namespace

AdminStep AdminProgram::PrintCertificate() {
  trainee_ = OpenTraineeFile(rt_);
  AskTraineeName('5');
  const Search found = FindTrainee('5');
  if (found != Search::Found) return afterFailedSearch(found, {&AdminProgram::PrintCertificate});

  // The grade is tested before anything goes to the printer. The file is closed here because the
  // refusal screen doesn't close it.
  if (!gradePasses(trainee_.get(TraineeRecord::finalGrade))) {
    rt_.beep();
    trainee_.close();
    return ShowCertificateRefused();
  }
  rt_.printAt(9, 9, "***   PLEASE WAIT WHILE PRINTING OUT STUDENT CERTIFICATE.   ***");
  rt_.refresh();  // shown before the printer may keep the program waiting
  rt::RecordFile company = OpenCompanyFile(rt_);
  rt_.readRecord(company, 1);
  const CertificateData data = LoadCertificateData(company, trainee_, typedName_, yearText_);
  company.close();
  const CertificateLayout layout = certificateLayoutFor(printerTypeOf(printerType_));

  // The start codes go out ahead of the certificate, since certificateLines returns just the lines
  // that follow them.
  SendPrinterStart();
  for (const std::string& line : certificateLines(data, layout)) rt_.lprint(line);
  FinishPrintout();
  trainee_.close();
  return {&AdminProgram::PrintoutMenu};
}

// Called directly by PrintCertificate, not run as a step of its own. It leads back to the
// administration menu, whereas a printed certificate leads to the printout menu.
AdminStep AdminProgram::ShowCertificateRefused() {
  rt_.cls();
  rt_.printAt(6, 17, "THIS INDIVIDUALS FINAL GRADE IS NOT ABOVE 80%.");
  rt_.printAt(9, 16, "A CERTIFICATE CANNOT BE PRINTED OUT AT THIS TIME.");
  rt_.beep();
  rt_.pause(3500);
  rt_.printAt(12, 25, "PRESS ANY KEY TO CONTINUE.");
  rt_.waitKey();
  return {&AdminProgram::RunAdminMenu};
}

}  // namespace valdor
