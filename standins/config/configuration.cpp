/*
 * Moves the set-up between its three files and one Configuration value. Reading takes each field
 * from its fixed place and keeps the defaults when a file is absent or too short; writing lays the
 * fields over the bytes already there, so that bytes between them survive. A write holds off
 * signals, takes the save lock and opens the trainee file before it settles the slot count. It
 * then makes every change ready and hands them to saveTogether() in one call. When a save fails,
 * filesLeftBy() turns the exception into lines for the user.
 */
#include "configuration.h"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "records.h"
#include "saving.h"
#include "text.h"

namespace valdor::config {

Configuration demoConfiguration() {
  Configuration c;
  c.companyName = "CRESTVIEW COATINGS, INC.";
  c.companyLine2 = "PLANT NUMBER 2";
  c.streetAddress = "1400 INDUSTRIAL PARKWAY";
  c.city = "DAYTON";
  c.state = "OH";
  c.postalCode = "45414";
  c.slots = 25;
  c.idNumbersInUse = "Y";
  c.chemicals = {"TOLUENE", "METHYL ETHYL KETONE", "SULFURIC ACID", "SODIUM HYDROXIDE", "XYLENE"};
  c.displayFlag = "GOOD";
  c.driveSetupCode = "3";
  c.printerType = "MATRIX";
  c.printerCodes = defaultPrinterCodes(c.printerType);
  return c;
}

std::array<std::string, 14> defaultPrinterCodes(const std::string& printerType) {
  std::array<std::string, 14> codes;
  // The comparison keeps case and ignores trailing blanks. An unknown or empty type falls into the
  // last branch and gets the same codes as MATRIX, while DAISY gets fourteen empty strings.
  const std::string type = rt::trimRight(printerType);
  if (type == "HLASER") {
    codes[0] = "027069027(10U";  // reset, PC-8 symbol set
    codes[6] = "027(s03B";       // bold on
    codes[7] = "027(s00B";       // bold off
  } else if (type != "DAISY") {
    codes[0] = "027064027080";  // reset, pica
    codes[6] = "027014";        // double width for the line
    codes[7] = "020";           // end of double width
  }
  return codes;
}

namespace {

// A field of the record at `base` in a file's bytes, without trailing blanks.
std::string field(const std::string& bytes, std::size_t base, rt::Field f) {
  // Clamped because substr() throws when its start lies past the end of the bytes.
  const std::size_t at = std::min(bytes.size(), base + static_cast<std::size_t>(f.offset));
  return rt::trimRight(rt::fit(std::string_view(bytes).substr(at), static_cast<std::size_t>(f.width)));
}

// Overwrites in place and relies on fit() giving exactly f.width characters, so that later fields
// do not move. The bytes must already reach the field, which is why callers pass them through
// atLeast() first.
void put(std::string& bytes, std::size_t base, rt::Field f, std::string_view text) {
  bytes.replace(base + static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width),
                rt::fit(text, static_cast<std::size_t>(f.width)));
}

// A file's bytes with room for `length`: what it held, blanks after.
std::string atLeast(std::string bytes, std::size_t length) {
  if (bytes.size() < length) bytes.resize(length, ' ');
  return bytes;
}

constexpr std::size_t kSetup = SetupRecord::kLength;  // record 2 of CONFIG2.DAT starts here

// Holds off the signals that end a program (Ctrl-C, a closed terminal) and
// makes a write past the file size limit fail instead of ending it.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    // SIGTSTP is held off as well, since a suspended run would go on holding its file locks.
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old_);
    struct sigaction ignore {};
    // With SIGXFSZ ignored, the write returns an error, which reaches fail() like a full disk and
    // lets the save be undone.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &oldXfsz_);
  }
  ~SignalsHeld() {
    sigaction(SIGXFSZ, &oldXfsz_, nullptr);
    // A signal that arrived meanwhile is still pending and is delivered once the old mask is back.
    sigprocmask(SIG_SETMASK, &old_, nullptr);
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t old_;
  struct sigaction oldXfsz_ {};
};

}  // namespace

Configuration readConfiguration(rt::Runtime& rt) {
  Configuration c;
  const std::string company = readWholeFile(rt.settings(), "CONFIG1.DAT").value_or("");
  if (company.size() >= CompanyRecord::kLength) {
    c.companyName = field(company, 0, CompanyRecord::companyName);
    c.companyLine2 = field(company, 0, CompanyRecord::companyLine2);
    c.streetAddress = field(company, 0, CompanyRecord::streetAddress);
    c.city = field(company, 0, CompanyRecord::city);
    c.state = field(company, 0, CompanyRecord::state);
    c.postalCode = field(company, 0, CompanyRecord::postalCode);
  }
  const std::string setup = readWholeFile(rt.settings(), "CONFIG2.DAT").value_or("");
  // Both records must be there: the set-up fields lie in the first and the printer codes in the
  // second. A file with only the first is treated like an absent one.
  if (setup.size() >= 2 * kSetup) {
    // Taken as one raw character, not through field(), so that a blank stays a blank and does not
    // become an empty string.
    c.idNumbersInUse = setup.substr(static_cast<std::size_t>(SetupRecord::idNumbersInUse.offset), 1);
    for (int k = 1; k <= 5; ++k) c.chemicals[k - 1] = field(setup, 0, SetupRecord::hazardousChemicals(k));
    c.displayFlag = field(setup, 0, SetupRecord::displayFlag);
    c.driveSetupCode = setup.substr(static_cast<std::size_t>(SetupRecord::driveSetupCode.offset), 1);
    c.printerType = field(setup, 0, SetupRecord::printerType);
    for (int k = 1; k <= 14; ++k) c.printerCodes[k - 1] = field(setup, kSetup, PrinterCodesRecord::codeField(k));
  } else {
    c.printerCodes = defaultPrinterCodes(c.printerType);
  }
  // A result of 0, from an absent file or one shorter than a slot, keeps the default of 25.
  if (const long slots = traineeSlotsInFile(rt)) c.slots = slots;
  return c;
}

long traineeSlotsInFile(rt::Runtime& rt) {
  const auto path = findFile(rt.settings(), "CONFIG3.DAT");
  struct stat st {};
  if (path && ::stat(path->c_str(), &st) != 0) throw FileError("CONFIG3.DAT: " + std::string(std::strerror(errno)));
  // A directory has a size too, which would otherwise be divided into a meaningless slot count.
  if (path && S_ISDIR(st.st_mode)) throw FileError("CONFIG3.DAT: " + std::string(std::strerror(EISDIR)));
  return path ? static_cast<long>(st.st_size / TraineeRecord::kLength) : 0;
}

void settleUnfinishedSave(const SaveHook& hook) { SaveLock lock(hook); }

std::vector<std::string> filesLeftBy(const std::exception& failure) {
  const auto* e = dynamic_cast<const FileError*>(&failure);
  if (!e || e->leftNew.empty()) return {"The files of the installation are as they were."};
  std::string fresh, old;
  for (const char* file : {"CONFIG1.DAT", "CONFIG2.DAT", "CONFIG3.DAT"}) {
    // Picks the list that the name joins. With only CONFIG2.DAT in leftNew, `fresh` is
    // "CONFIG2.DAT" and `old` is "CONFIG1.DAT, CONFIG3.DAT".
    std::string& list = std::find(e->leftNew.begin(), e->leftNew.end(), file) != e->leftNew.end() ? fresh : old;
    list += (list.empty() ? "" : ", ") + std::string(file);
  }
  return {"The old files could not all be put back.",
          "New: " + fresh + "." + (old.empty() ? "" : "  As they were: " + old + "."),
          "Run CONFIG again to put the old files back."};
}

std::string failureMessage(const std::exception& failure) {
  std::string text = failure.what();
  for (const std::string& line : filesLeftBy(failure)) text += "\n" + line;
  return text;
}

SlotResult writeConfiguration(rt::Runtime& rt, const Configuration& c, const SaveHook& hook) {
  const rt::Settings& settings = rt.settings();
  // Declared first so that it is destroyed last: the files are cleaned up and the locks released
  // before a held signal can end the program.
  SignalsHeld held;
  SaveLock lock(hook);
  TraineeFileChange trainees(settings);
  SlotResult result;
  result.before = trainees.wholeSlots();
  const long want = std::max(c.slots, 0L);
  // With 40 slots in the file, the last used one being 31, and 25 asked for, `after` is 31 and
  // keptUsedSlots is true. A negative request counts as 0.
  result.after = std::max(want, trainees.lastUsedSlot());
  result.keptUsedSlots = want < trainees.lastUsedSlot();

  std::string setup = atLeast(readWholeFile(settings, "CONFIG2.DAT").value_or(""), 2 * kSetup);
  // Compared as a number, so that a stored count of the same value in another layout keeps its
  // bytes and the file can still count as unchanged.
  if (rt::textToNum(field(setup, 0, SetupRecord::traineeSlotCount)) != static_cast<double>(result.after))
    put(setup, 0, SetupRecord::traineeSlotCount, std::to_string(result.after));
  put(setup, 0, SetupRecord::idNumbersInUse, c.idNumbersInUse);
  for (int k = 1; k <= 5; ++k) put(setup, 0, SetupRecord::hazardousChemicals(k), c.chemicals[k - 1]);
  put(setup, 0, SetupRecord::displayFlag, c.displayFlag);
  put(setup, 0, SetupRecord::driveSetupCode, c.driveSetupCode);
  put(setup, 0, SetupRecord::printerType, c.printerType);
  for (int k = 1; k <= 14; ++k) put(setup, kSetup, PrinterCodesRecord::codeField(k), c.printerCodes[k - 1]);

  std::string company = atLeast(readWholeFile(settings, "CONFIG1.DAT").value_or(""), CompanyRecord::kLength);
  put(company, 0, CompanyRecord::setupFlag, "Y");
  put(company, 0, CompanyRecord::companyName, c.companyName);
  put(company, 0, CompanyRecord::companyLine2, c.companyLine2);
  put(company, 0, CompanyRecord::streetAddress, c.streetAddress);
  put(company, 0, CompanyRecord::city, c.city);
  put(company, 0, CompanyRecord::state, c.state);
  put(company, 0, CompanyRecord::postalCode, c.postalCode);

  // Every new file is ready before the first one takes its place.
  FileReplacement setupFile(settings, "CONFIG2.DAT", setup);
  FileReplacement companyFile(settings, "CONFIG1.DAT", company);
  CreatedFile spool(settings, rt::kSpoolFile, trainees.status());
  // The slow copying happens here, while a failure still costs nothing but the temporary copy.
  trainees.resize(result.after, hook);
  saveTogether({&setupFile, &companyFile, &trainees}, trainees.status(), hook);
  // Reached only when the save succeeded; after an exception the destructor removes a spool file
  // created above.
  spool.commit();
  return result;
}

}  // namespace valdor::config
