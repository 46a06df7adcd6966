/*
 * Checks how DOS-style names are turned into paths on the host: the drive picks a directory, the
 * name is matched without regard to case, and .COM is dropped for programs. Names that cannot be
 * resolved must raise the right error number, with a missing drive told apart from a missing file.
 * Record files follow a stricter rule and are refused when their name leaves the current
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "drives.h"
#include "errors.h"
#include "harness.h"
#include "case_names.h"

namespace {

namespace fs = std::filesystem;

using test::codeOf;

TEST(Drives, NamesResolveInTheirDriveWithoutRegardToCase) {
  test::ScratchDir dir;
  fs::create_directory("floppyA");
  fs::create_directory("floppyB");
  dir.program("MAIN");
  dir.program("floppyB/SCORE");
  // MAIN exists both here and in the installation, spelled differently, so the path returned shows
  // which drive was searched.
  dir.program("floppyA/Main");
  dir.write("INTRO.GRF", "x");
  dir.write("floppyB/les1.grf", "x");
  rt::Settings s;
  s.driveA = "floppyA";
  s.driveB = "floppyB";
  // A name without a drive and one with C: both lead to the current directory.
  EXPECT_EQ(rt::resolveProgram("MAIN.COM", s), "./MAIN");
  EXPECT_EQ(rt::resolveProgram("c:main.com", s), "./MAIN");
  EXPECT_EQ(rt::resolveProgram("B:SCORE.COM", s), "floppyB/SCORE");
  EXPECT_EQ(rt::resolveProgram("A:MAIN.COM", s), "floppyA/Main");
  EXPECT_EQ(rt::resolveFile("intro.grf", s), "./INTRO.GRF");
  EXPECT_EQ(rt::resolveFile("B:LES1.GRF", s), "floppyB/les1.grf");
}

// With no directories set for A: and B:, both fall back to the current directory.
TEST(Drives, WithoutSettingsEveryDriveIsTheInstallation) {
  test::ScratchDir dir;
  dir.program("SCORE");
  EXPECT_EQ(rt::resolveProgram("B:SCORE.COM", rt::Settings{}), "./SCORE");
  EXPECT_EQ(rt::resolveProgram("A:SCORE.COM", rt::Settings{}), "./SCORE");
}

struct FailCase {
  const char* name;
  int code;
};

class DriveFailures : public testing::TestWithParam<FailCase> {};

// The directory is set up so that each name fails for its own reason: DATA.TXT exists but cannot
// be executed, LESSON2 is a directory, and drive B points to a directory that does not exist.
TEST_P(DriveFailures, RaiseTheirErrorNumbers) {
  test::ScratchDir dir;
  dir.write("DATA.TXT", "not a program");
  fs::create_directory("LESSON2");
  rt::Settings s;
  s.driveB = "missing-drive";
  EXPECT_EQ(codeOf([&] { rt::resolveProgram(GetParam().name, s); }), GetParam().code) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Table, DriveFailures,
                         testing::Values(FailCase{"LESSON1.COM", rt::err::FileNotFound},
                                         FailCase{"DATA.TXT", rt::err::FileNotFound},   // not executable
                                         FailCase{"LESSON2.COM", rt::err::FileNotFound},  // a directory
                                         FailCase{"B:SCORE.COM", rt::err::DiskNotReady},
                                         FailCase{"Q:SCORE.COM", rt::err::DiskNotReady},
                                         FailCase{"../bin/sh", rt::err::FileNotFound},
                                         FailCase{"", rt::err::FileNotFound}),
    test::namedBy([](const FailCase& c) { return *c.name ? std::string(c.name) : std::string("no name"); }));

struct NameCase {
  const char* what;
  const char* name;
};

// A record file is named by its own name in the current directory: a name
// with a drive or a directory in it, or the name of a directory, is a file
// that is not there, and nothing is created.
class RefusedRecordFileNames : public testing::TestWithParam<NameCase> {};

TEST_P(RefusedRecordFileNames, AreFilesNotFound) {
  test::ScratchDir dir;
  fs::create_directory("sub");
  test::Session s;
  int code = 0;
  // The handler notes the error number and answers End, which is why the call below leaves by
  // ProgramExit.
  s.runtime().onError([&](int c) {
    code = c;
    return rt::ErrorAction::End;
  });
  EXPECT_THROW(s.runtime().openRecordFile(GetParam().name, 4), rt::ProgramExit);
  EXPECT_EQ(code, rt::err::FileNotFound);
  // Catches a name such as sub/T.DAT being reported as not found after its file was created all
  // the same.
  EXPECT_TRUE(fs::is_empty("sub"));
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedRecordFileNames,
                         testing::Values(NameCase{"empty", ""}, NameCase{"drive", "C:T.DAT"},
                                         NameCase{"directory", "sub/T.DAT"}, NameCase{"dos directory", "sub\\T.DAT"},
                                         NameCase{"current directory", "."}, NameCase{"parent directory", ".."}),
    test::namedBy([](const NameCase& c) { return std::string(c.what); }));

}  // namespace
