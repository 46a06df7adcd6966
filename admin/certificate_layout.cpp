#include "certificate_layout.h"

#include <array>
#include <string_view>

#include "text.h"

namespace valdor {

namespace {
const std::string kEsc = "\x1B";

// A text of 76 columns between the sides of the frame: its leading blanks,
// its words (what emphasis encloses) and its trailing blanks.
struct Content {
  std::string lead, words, trail;
  std::string text() const { return lead + words + trail; }
};

Content content(int lead, std::string words, int trail) {
  return {rt::spaces(lead), std::move(words), rt::spaces(trail)};
}

std::string underscores(int n) { return std::string(static_cast<std::size_t>(n), '_'); }

// The texts that all three layouts carry, in their order.
struct Body {
  Content recognition, forThe, completion, programme, classification, administered, company, street, city,
      attested, title, date;
  std::string rule;
};

Body bodyOf(const CertificateData& d) {
  std::string rule = rt::spaces(9);
  for (int i = 0; i < 15; ++i) rule += i ? "  __" : "__";
  rule += rt::spaces(9);
  const std::string programme = "HAZARDS COMMUNICATION TRAINING PROGRAM, `VALDOR',";
  return {
      content(10, "THIS CERTIFICATE IS BEING PRESENTED IN RECOGNITION TO", 13),
      content(31, "F O R   T H E", 32),
      content(8, "SUCCESSFUL COMPLETION OF THE COMPUTER-BASED CHEMICAL SAFETY", 9),
      content(9, programme, 76 - 9 - static_cast<int>(programme.size())),
      content(9, "FOR THE JOB CLASSIFICATION OF " + d.classText + ".", d.classFill),
      content(14, "The program is administered to and proctored by:", 14),
      content(22, d.companyName, 19),
      content(22, d.street, 19),
      content(22, d.city + ", " + d.state + "  " + d.postalCode, d.cityFill),
      content(24, "Attested to by:   " + underscores(27), 7),
      content(33, "Title:   " + underscores(27), 7),
      content(34, "Date:   " + underscores(27), 7),
      rule,
  };
}

// The product name "VALDOR" starts in content column 51.
std::string productUnderline(char bar) { return rt::spaces(50) + std::string(6, bar) + rt::spaces(20); }

// The four inner rows of the title box, 37 columns each.
std::array<std::string, 4> titleBoxRows() {
  return {rt::spaces(37), rt::spaces(5) + "VALDOR HAZARDS COMMUNICATION" + rt::spaces(4), rt::spaces(37),
          "         TRAINING CERTIFICATE        "};
}

// The block letters V, L and D beside the dot-matrix title box, with a
// hyphen between each two letters on the middle row and a full stop after
// each letter on the bottom row.
std::array<std::string, 5> blockLetterRows() {
  static constexpr std::string_view v[5] = {"||    ||", "||    ||", "\\\\    //", " \\\\  // ", "  \\\\//  "};
  static constexpr std::string_view l[5] = {"||      ", "||      ", "||      ", "||      ", "||======"};
  static constexpr std::string_view d[5] = {"||===\\\\ ", "||    \\\\", "||    ||", "||    //", "||===// "};
  static constexpr std::string_view gap[5] = {"    ", "    ", "====", "    ", "o   "};
  std::array<std::string, 5> rows;
  for (int i = 0; i < 5; ++i) {
    std::string row = std::string(v[i]) + std::string(gap[i]) + std::string(l[i]) + std::string(gap[i]) +
                      std::string(d[i]) + (i == 4 ? "o" : "");
    rows[static_cast<std::size_t>(i)] = rt::trimRight(row);
  }
  return rows;
}

std::string nameText(const CertificateData& d) { return d.name; }
std::string nameUnderline(const CertificateData& d) {
  std::string dashes;
  for (std::size_t i = 0; i < d.name.size(); ++i) dashes += '-';
  return dashes;
}

class Lines {
 public:
  std::vector<std::string> out;
  void add(std::string line) { out.push_back(std::move(line)); }
};

std::vector<std::string> dotMatrix(const CertificateData& d) {
  const Body b = bodyOf(d);
  const std::string boldOn = kEsc + "G", boldOff = kEsc + "H";
  const std::string wideOn = kEsc + "W1", wideOff = kEsc + "W0";
  Lines x;
  auto framed = [&](const std::string& c) { x.add("|" + c + "|"); };
  auto blank = [&](int k) {
    for (int i = 0; i < k; ++i) framed(rt::spaces(76));
  };
  auto emphasised = [&](const Content& c) { x.add("|" + c.lead + boldOn + c.words + boldOff + c.trail + "|"); };
  const int p = CenterCertificateName(static_cast<int>(d.name.size()), CertificateLayout::DotMatrix);
  auto nameLine = [&](const std::string& t) {
    x.add("|" + rt::spaces(p) + wideOn + t + wideOff + rt::spaces(p) + "|");
  };

  const std::string edge = "*" + std::string(37, '=') + "*";
  const auto inner = titleBoxRows();
  const auto letters = blockLetterRows();
  x.add(edge + "   " + letters[0]);
  for (int i = 0; i < 4; ++i) x.add("|" + inner[static_cast<std::size_t>(i)] + "|   " + letters[static_cast<std::size_t>(i + 1)]);
  x.add(edge + wideOff + underscores(38));
  blank(3);
  emphasised(b.recognition);
  blank(3);
  nameLine(nameText(d));
  nameLine(nameUnderline(d));
  blank(2);
  emphasised(b.forThe);
  blank(1);
  emphasised(b.completion);
  blank(1);
  emphasised(b.programme);
  framed(productUnderline('='));
  blank(1);
  emphasised(b.classification);
  blank(2);
  framed(b.rule);
  blank(3);
  framed(b.administered.text());
  blank(2);
  emphasised(b.company);
  framed(b.street.text());
  framed(b.city.text());
  blank(3);
  framed(b.attested.text());
  blank(2);
  framed(b.title.text());
  blank(1);
  framed(b.date.text());
  blank(4);
  x.add("|" + underscores(76) + "|");
  x.add(rt::spaces(29) + kEsc + "\x0F" + makerNotice(d.yearText));
  x.add("\x12" + kEsc + "F");
  x.add("\x0C");
  return x.out;
}

std::vector<std::string> daisyWheel(const CertificateData& d) {
  Body b = bodyOf(d);
  b.rule = rt::spaces(9);
  for (int i = 0; i < 13; ++i) b.rule += "__  ";
  b.rule += "____" + rt::spaces(11);
  Lines x;
  auto framed = [&](const std::string& c) { x.add("|" + c + "|"); };
  auto blank = [&](int k) {
    for (int i = 0; i < k; ++i) framed(rt::spaces(76));
  };
  const int p = CenterCertificateName(static_cast<int>(d.name.size()), CertificateLayout::DaisyWheel);

  const std::string boxEdge = "|" + rt::spaces(19) + std::string(37, '=') + rt::spaces(20) + "|";
  x.add(" " + underscores(76) + " ");
  blank(3);
  x.add(boxEdge);
  for (const std::string& row : titleBoxRows()) x.add("|" + rt::spaces(18) + "|" + row + "|" + rt::spaces(19) + "|");
  x.add(boxEdge);
  blank(3);
  framed(b.recognition.text());
  blank(2);
  framed(rt::spaces(p) + nameText(d) + rt::spaces(p));
  framed(rt::spaces(p) + nameUnderline(d) + rt::spaces(p));
  blank(2);
  framed(b.forThe.text());
  blank(1);
  framed(b.completion.text());
  blank(1);
  framed(b.programme.text());
  framed(productUnderline('='));
  blank(1);
  framed(b.classification.text());
  blank(1);
  framed(b.rule);
  blank(3);
  framed(b.administered.text());
  blank(2);
  framed(b.company.text());
  framed(b.street.text());
  framed(b.city.text());
  blank(3);
  framed(b.attested.text());
  blank(2);
  framed(b.title.text());
  blank(1);
  framed(b.date.text());
  blank(4);
  x.add("|" + underscores(76) + "|");
  x.add(rt::spaces(22) + makerNotice(d.yearText));
  x.add("\x0C");
  return x.out;
}

std::vector<std::string> pcl(const CertificateData& d) {
  const Body b = bodyOf(d);
  const std::string shade = "\xB2";
  Lines x;
  auto framed = [&](const std::string& c) { x.add("  " + shade + c + shade); };
  auto blank = [&](int k) {
    for (int i = 0; i < k; ++i) framed(rt::spaces(76));
  };
  const int p = CenterCertificateName(static_cast<int>(d.name.size()), CertificateLayout::Pcl);
  const std::string bar(37, '\xCD');

  x.add(kEsc + "(10U" + kEsc + "&k0S" + kEsc + "&a90P" + kEsc + "&a12L" + kEsc + "&k8H" + "  ");
  for (int i = 0; i < 5; ++i) x.add("");
  x.add(kEsc + "&l12D" + kEsc + "(s3B" + "  \xC9" + bar + "\xBB");
  for (const std::string& row : titleBoxRows()) x.add("  \xBA" + row + "\xBA");
  x.add("  \xC8" + bar + "\xBC" + std::string(39, '\xB2'));
  blank(1);
  framed(b.recognition.text());
  blank(2);
  framed(rt::spaces(p) + nameText(d) + rt::spaces(p));
  framed(rt::spaces(p) + nameUnderline(d) + rt::spaces(p));
  blank(1);
  framed(b.forThe.text());
  blank(1);
  framed(b.completion.text());
  blank(1);
  framed(b.programme.text());
  framed(productUnderline('\xCD'));
  blank(1);
  framed(b.classification.text());
  blank(1);
  framed(b.rule);
  blank(1);
  framed(b.administered.text());
  blank(1);
  framed(b.company.text());
  framed(b.street.text());
  framed(b.city.text());
  blank(1);
  framed(b.attested.text());
  blank(2);
  framed(b.title.text());
  blank(1);
  framed(b.date.text());
  blank(3);
  x.add("  " + std::string(78, '\xB2'));
  x.add("  " + rt::spaces(28) + kEsc + "&k2S" + makerNotice(d.yearText) + kEsc + "&k0S");
  x.add(kEsc + "(s0B" + kEsc + "&l6D" + kEsc + "&k12H");
  x.add("\x0C");
  return x.out;
}
}  // namespace

CertificateLayout certificateLayoutFor(PrinterType type) {
  switch (type) {
    case PrinterType::Matrix:
    case PrinterType::ILaser:
      return CertificateLayout::DotMatrix;
    case PrinterType::Daisy:
      return CertificateLayout::DaisyWheel;
    default:
      return CertificateLayout::Pcl;
  }
}

int CenterCertificateName(int n, CertificateLayout layout) {
  if (layout == CertificateLayout::DotMatrix) return n < 38 ? 38 - n : 0;
  if (n > 76) return 0;
  const int twice = 76 - n;
  int p = twice / 2;
  if (twice % 2 != 0 && p % 2 != 0) ++p;  // a half goes to the even number
  return p;
}

std::vector<std::string> certificateLines(const CertificateData& data, CertificateLayout layout) {
  switch (layout) {
    case CertificateLayout::DotMatrix: return dotMatrix(data);
    case CertificateLayout::DaisyWheel: return daisyWheel(data);
    default: return pcl(data);
  }
}

}  // namespace valdor
