// The completion certificate: the grade gate, the refusal screen and the
// printed bytes of its three layouts.
#include "admin_fixture.h"

namespace admintest {
namespace {

using test::KeyScript;

// The certificate's control and box bytes written readably: ESC "~", SI
// "@", DC2 "$", form feed "&", shade "#", double lines "%" "{" "}" "[" "]"
// "!". None of these characters occurs in the certificate's texts.
std::string legible(const std::string& bytes) {
  std::string r;
  for (unsigned char c : bytes) {
    switch (c) {
      case 0x1B: r += '~'; break;
      case 0x0F: r += '@'; break;
      case 0x12: r += '$'; break;
      case 0x0C: r += '&'; break;
      case 0xB2: r += '#'; break;
      case 0xCD: r += '%'; break;
      case 0xC9: r += '{'; break;
      case 0xBB: r += '}'; break;
      case 0xC8: r += '['; break;
      case 0xBC: r += ']'; break;
      case 0xBA: r += '!'; break;
      default: r += static_cast<char>(c);
    }
  }
  return r;
}

std::vector<std::string> linesOf(const char* text) {
  std::vector<std::string> lines;
  std::string s(text);
  std::size_t start = 0;
  while (start < s.size()) {
    const std::size_t end = s.find('\n', start);
    lines.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// JOHN SMITH, Chemical Worker, of ACME CHEMICAL COMPANY in SPRINGFIELD, in 1994.
const char* const kDotMatrix = R"(*=====================================*   ||    ||    ||          ||===\\
|                                     |   ||    ||    ||          ||    \\
|     VALDOR HAZARDS COMMUNICATION    |   \\    //====||      ====||    ||
|                                     |    \\  //     ||          ||    //
|         TRAINING CERTIFICATE        |     \\//  o   ||======o   ||===// o
*=====================================*~W0______________________________________
|                                                                            |
|                                                                            |
|                                                                            |
|          ~GTHIS CERTIFICATE IS BEING PRESENTED IN RECOGNITION TO~H             |
|                                                                            |
|                                                                            |
|                                                                            |
|                            ~W1JOHN SMITH~W0                            |
|                            ~W1----------~W0                            |
|                                                                            |
|                                                                            |
|                               ~GF O R   T H E~H                                |
|                                                                            |
|        ~GSUCCESSFUL COMPLETION OF THE COMPUTER-BASED CHEMICAL SAFETY~H         |
|                                                                            |
|         ~GHAZARDS COMMUNICATION TRAINING PROGRAM, `VALDOR',~H                  |
|                                                  ======                    |
|                                                                            |
|         ~GFOR THE JOB CLASSIFICATION OF `CHEMICAL WORKER'.~H                   |
|                                                                            |
|                                                                            |
|         __  __  __  __  __  __  __  __  __  __  __  __  __  __  __         |
|                                                                            |
|                                                                            |
|                                                                            |
|              The program is administered to and proctored by:              |
|                                                                            |
|                                                                            |
|                      ~GACME CHEMICAL COMPANY              ~H                   |
|                      100 MAIN STREET                                       |
|                      SPRINGFIELD, IL  62701                                |
|                                                                            |
|                                                                            |
|                                                                            |
|                        Attested to by:   ___________________________       |
|                                                                            |
|                                                                            |
|                                 Title:   ___________________________       |
|                                                                            |
|                                  Date:   ___________________________       |
|                                                                            |
|                                                                            |
|                                                                            |
|                                                                            |
|____________________________________________________________________________|
                             ~@AMBRELO - All rights reserved (C) 1994
$~F
&
)";
const char* const kDaisyWheel = R"( ____________________________________________________________________________ 
|                                                                            |
|                                                                            |
|                                                                            |
|                   =====================================                    |
|                  |                                     |                   |
|                  |     VALDOR HAZARDS COMMUNICATION    |                   |
|                  |                                     |                   |
|                  |         TRAINING CERTIFICATE        |                   |
|                   =====================================                    |
|                                                                            |
|                                                                            |
|                                                                            |
|          THIS CERTIFICATE IS BEING PRESENTED IN RECOGNITION TO             |
|                                                                            |
|                                                                            |
|                                 JOHN SMITH                                 |
|                                 ----------                                 |
|                                                                            |
|                                                                            |
|                               F O R   T H E                                |
|                                                                            |
|        SUCCESSFUL COMPLETION OF THE COMPUTER-BASED CHEMICAL SAFETY         |
|                                                                            |
|         HAZARDS COMMUNICATION TRAINING PROGRAM, `VALDOR',                  |
|                                                  ======                    |
|                                                                            |
|         FOR THE JOB CLASSIFICATION OF `CHEMICAL WORKER'.                   |
|                                                                            |
|         __  __  __  __  __  __  __  __  __  __  __  __  __  ____           |
|                                                                            |
|                                                                            |
|                                                                            |
|              The program is administered to and proctored by:              |
|                                                                            |
|                                                                            |
|                      ACME CHEMICAL COMPANY                                 |
|                      100 MAIN STREET                                       |
|                      SPRINGFIELD, IL  62701                                |
|                                                                            |
|                                                                            |
|                                                                            |
|                        Attested to by:   ___________________________       |
|                                                                            |
|                                                                            |
|                                 Title:   ___________________________       |
|                                                                            |
|                                  Date:   ___________________________       |
|                                                                            |
|                                                                            |
|                                                                            |
|                                                                            |
|____________________________________________________________________________|
                      AMBRELO - All rights reserved (C) 1994
&
)";
const char* const kPcl = R"(~(10U~&k0S~&a90P~&a12L~&k8H  





~&l12D~(s3B  {%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%}
  !                                     !
  !     VALDOR HAZARDS COMMUNICATION    !
  !                                     !
  !         TRAINING CERTIFICATE        !
  [%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%]#######################################
  #                                                                            #
  #          THIS CERTIFICATE IS BEING PRESENTED IN RECOGNITION TO             #
  #                                                                            #
  #                                                                            #
  #                                 JOHN SMITH                                 #
  #                                 ----------                                 #
  #                                                                            #
  #                               F O R   T H E                                #
  #                                                                            #
  #        SUCCESSFUL COMPLETION OF THE COMPUTER-BASED CHEMICAL SAFETY         #
  #                                                                            #
  #         HAZARDS COMMUNICATION TRAINING PROGRAM, `VALDOR',                  #
  #                                                  %%%%%%                    #
  #                                                                            #
  #         FOR THE JOB CLASSIFICATION OF `CHEMICAL WORKER'.                   #
  #                                                                            #
  #         __  __  __  __  __  __  __  __  __  __  __  __  __  __  __         #
  #                                                                            #
  #              The program is administered to and proctored by:              #
  #                                                                            #
  #                      ACME CHEMICAL COMPANY                                 #
  #                      100 MAIN STREET                                       #
  #                      SPRINGFIELD, IL  62701                                #
  #                                                                            #
  #                        Attested to by:   ___________________________       #
  #                                                                            #
  #                                                                            #
  #                                 Title:   ___________________________       #
  #                                                                            #
  #                                  Date:   ___________________________       #
  #                                                                            #
  #                                                                            #
  #                                                                            #
  ##############################################################################
                              ~&k2SAMBRELO - All rights reserved (C) 1994~&k0S
~(s0B~&l6D~&k12H
&
)";

class CertificateTest : public AdminTest {
 protected:
  // The certificate's lines after the start line, legible.
  std::vector<std::string> certificate() {
    std::vector<std::string> lines;
    for (const std::string& l : printedLines()) lines.push_back(legible(l));
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }
  void print(const std::string& typed, rt::Settings s) {
    std::remove((dir.path() + "/PRINTER.OUT").c_str());
    run(KeyScript{}.type("43").line(typed), std::move(s));
  }
  void print(const std::string& typed) { print(typed, settings()); }
};

TEST_F(CertificateTest, EachPrinterTypeGetsItsLayout) {
  struct Case {
    const char* type;
    const char* layout;
    std::string start;
  };
  const Case cases[] = {
      {"MATRIX", kDotMatrix, "~@~0  "},  {"ILASER", kDotMatrix, "~@~0  "}, {"DAISY ", kDaisyWheel, " "},
      {"HLASER", kPcl, "~@~048  "},        {"      ", kPcl, "~@~0  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    writeSetup(Setup{.printerType = c.type});
    print("john smith");
    const auto lines = printedLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(legible(lines[0]), c.start);
    EXPECT_EQ(certificate(), linesOf(c.layout));
  }
}

TEST_F(CertificateTest, ScreenWhilePrintingAndBackToThePrintoutMenu) {
  run(KeyScript{}.type("43").line("John Smith"), [&](const rt::Screen& s) {
    if (s.text(9, 9, 10) == "***   PLEA") ADD_FAILURE() << "no key is awaited while printing";
  });
  EXPECT_TRUE(anyShown([](const rt::Screen& s) {
    return s.text(9, 9, 63) == "***   PLEASE WAIT WHILE PRINTING OUT STUDENT CERTIFICATE.   ***" &&
           s.text(4, 1, 51) == "INDIVIDUAL TO PRINT CERTIFICATE FOR ? John Smith   ";
  }));
  EXPECT_EQ(text(6, 23, 32), "PLEASE CHOOSE A PRINTOUT ROUTINE");
  EXPECT_EQ(beeps(), 0);
}

TEST_F(CertificateTest, NamePlacementInEachLayout) {
  struct Case {
    const char* type;
    std::string typed;
    int blanks;
  };
  const Case cases[] = {
      {"MATRIX", "John Smith", 28}, {"MATRIX", "Ann L", 33}, {"MATRIX", "Bob Ray", 31},
      {"DAISY", "John Smith", 33},  {"DAISY", "Ann L", 36},  {"DAISY", "Bob Ray", 34},
      {"HLASER", "John Smith", 33}, {"HLASER", "Ann L", 36}, {"HLASER", "Bob Ray", 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.typed);
    writeTrainees({trainee(c.typed)});
    writeSetup(Setup{.printerType = c.type});
    print(c.typed);
    const auto lines = certificate();
    const std::string pad(static_cast<std::size_t>(c.blanks), ' ');
    std::string name = c.typed;
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::string dashes(c.typed.size(), '-');
    if (c.type[0] == 'M') {
      ASSERT_GE(lines.size(), 15u);
      EXPECT_EQ(lines[13], "|" + pad + "~W1" + name + "~W0" + pad + "|");
      EXPECT_EQ(lines[14], "|" + pad + "~W1" + dashes + "~W0" + pad + "|");
    } else if (c.type[0] == 'D') {
      ASSERT_GE(lines.size(), 18u);
      EXPECT_EQ(lines[16], "|" + pad + name + pad + "|");
      EXPECT_EQ(lines[17], "|" + pad + dashes + pad + "|");
    } else {
      ASSERT_GE(lines.size(), 18u);
      EXPECT_EQ(lines[16], "  #" + pad + name + pad + "#");
      EXPECT_EQ(lines[17], "  #" + pad + dashes + pad + "#");
    }
  }
}

TEST_F(CertificateTest, YearTextOfTheMakerLine) {
  for (const auto& [days, year] : {std::pair{-200L, "1994"}, std::pair{700L, "1996"}}) {
    SCOPED_TRACE(year);
    print("JOHN SMITH", settings(days));
    const auto lines = certificate();
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines[51].substr(0, 38), std::string(29, ' ') + "~@AMBRELO");
    EXPECT_EQ(lines[51].substr(lines[51].size() - 4), year);
  }
}

TEST_F(CertificateTest, ClassAndCityFills) {
  writeTrainees({trainee("ANN LEE", " 85", managementGrades()), trainee("CARL CLERK", "100", clericalGrades())});
  writeSetup(Setup{.printerType = "DAISY"});
  writeCompany("Y", "NORTH LITTLE ROCKVIL");
  print("ann lee");
  auto lines = certificate();
  ASSERT_EQ(lines.size(), 55u);
  EXPECT_EQ(lines[27], "|         FOR THE JOB CLASSIFICATION OF `MANAGEMENT'." + std::string(24, ' ') + "|");
  EXPECT_EQ(lines[38], "|" + std::string(22, ' ') + "NORTH LITTLE ROCKVIL, IL  62701          " + std::string(13, ' ') + "|");

  writeCompany("Y", "");
  print("carl clerk");
  lines = certificate();
  ASSERT_EQ(lines.size(), 55u);
  EXPECT_EQ(lines[27], "|         FOR THE JOB CLASSIFICATION OF `CLERICAL WORKER'." + std::string(19, ' ') + "|");
  EXPECT_EQ(lines[38], "|" + std::string(22, ' ') + ", IL  62701          " + std::string(33, ' ') + "|");
}

TEST_F(CertificateTest, GradeGateAtTheMark) {
  writeTrainees({trainee("PASSED", " 80"), trainee("FAILED", " 79"), trainee("UNTESTED", "   ")});
  print("passed");
  EXPECT_EQ(certificate().size(), 54u);

  for (const char* name : {"failed", "untested"}) {
    SCOPED_TRACE(name);
    std::remove((dir.path() + "/PRINTER.OUT").c_str());
    run(KeyScript{}.type("43").line(name));
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(text(6, 17, 46), "THIS INDIVIDUALS FINAL GRADE IS NOT ABOVE 80%.");
    EXPECT_EQ(text(9, 16, 49), "A CERTIFICATE CANNOT BE PRINTED OUT AT THIS TIME.");
    EXPECT_EQ(text(12, 25, 26), "PRESS ANY KEY TO CONTINUE.");
    EXPECT_EQ(rowText(4), "");
    EXPECT_EQ(beeps(), 2);
    EXPECT_DOUBLE_EQ(counts(), 3500);
    EXPECT_FALSE(wasShown(12, 25, "PRESS ANY KEY") && !wasShown(6, 17, "THIS"));
    run(KeyScript{}.type("43").line(name).type("k"));
    EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");  // the administration menu, not the printout menu
  }
}

}  // namespace
}  // namespace admintest
