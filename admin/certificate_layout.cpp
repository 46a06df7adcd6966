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
};

Content content(int lead, std::string words, int trail) {
  return {rt::spaces(lead), std::move(words), rt::spaces(trail)};
}

std::string underscores(int n) { return std::string(static_cast<std::size_t>(n), '_'); }

// The certificate from top to bottom: twenty items, each with the blank
// framed lines before it in each layout and the emphasis it may carry.
enum class Item {
  TitleBox, Recognition, Name, NameUnderline, ForThe, Completion, Programme, ProductUnderline, Classification,
  Rule, Administered, Company, Street, City, Attested, Title, Date, BottomEdge, MakerNotice, PageEnd,
};
enum class Emphasis { None, Bold, Wide };

struct SequenceItem {
  Item item;
  Emphasis emphasis;
  std::array<int, 3> blanksBefore;  // dot matrix, daisy wheel, PCL
};

constexpr SequenceItem kSequence[] = {
    {Item::TitleBox, Emphasis::None, {0, 0, 0}},
    {Item::Recognition, Emphasis::Bold, {3, 3, 1}},
    {Item::Name, Emphasis::Wide, {3, 2, 2}},
    {Item::NameUnderline, Emphasis::Wide, {0, 0, 0}},
    {Item::ForThe, Emphasis::Bold, {2, 2, 1}},
    {Item::Completion, Emphasis::Bold, {1, 1, 1}},
    {Item::Programme, Emphasis::Bold, {1, 1, 1}},
    {Item::ProductUnderline, Emphasis::None, {0, 0, 0}},
    {Item::Classification, Emphasis::Bold, {1, 1, 1}},
    {Item::Rule, Emphasis::None, {2, 1, 1}},
    {Item::Administered, Emphasis::None, {3, 3, 1}},
    {Item::Company, Emphasis::Bold, {2, 2, 1}},
    {Item::Street, Emphasis::None, {0, 0, 0}},
    {Item::City, Emphasis::None, {0, 0, 0}},
    {Item::Attested, Emphasis::None, {3, 3, 1}},
    {Item::Title, Emphasis::None, {2, 2, 2}},
    {Item::Date, Emphasis::None, {1, 1, 1}},
    {Item::BottomEdge, Emphasis::None, {4, 4, 3}},
    {Item::MakerNotice, Emphasis::None, {0, 0, 0}},
    {Item::PageEnd, Emphasis::None, {0, 0, 0}},
};

// What a layout changes in the sequence: the sides of the frame, the
// emphasis codes, the bars, the rule, the title box, how the maker's
// notice is set and the page's end.
struct Style {
  std::string leftSide, rightSide;
  std::string boldOn, boldOff, wideOn, wideOff;
  char productBar, bottomEdge;
  std::string rule;
  std::vector<std::string> (*titleBox)(const Style&);
  std::string noticeStart, noticeEnd;
  std::vector<std::string> pageEnd;

  std::string framed(const Content& c, Emphasis e) const {
    const bool bold = e == Emphasis::Bold, wide = e == Emphasis::Wide;
    return leftSide + c.lead + (bold ? boldOn : wide ? wideOn : "") + c.words + (bold ? boldOff : wide ? wideOff : "") +
           c.trail + rightSide;
  }
  std::string blank() const { return leftSide + rt::spaces(76) + rightSide; }
};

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

std::vector<std::string> dotMatrixTitleBox(const Style& s) {
  const std::string edge = "*" + std::string(37, '=') + "*";
  const auto inner = titleBoxRows();
  const auto letters = blockLetterRows();
  std::vector<std::string> lines{edge + "   " + letters[0]};
  for (std::size_t i = 0; i < 4; ++i) lines.push_back("|" + inner[i] + "|   " + letters[i + 1]);
  lines.push_back(edge + s.wideOff + underscores(38));
  return lines;
}

std::vector<std::string> daisyWheelTitleBox(const Style& s) {
  const std::string boxEdge = "|" + rt::spaces(19) + std::string(37, '=') + rt::spaces(20) + "|";
  std::vector<std::string> lines{" " + underscores(76) + " ", s.blank(), s.blank(), s.blank(), boxEdge};
  for (const std::string& row : titleBoxRows()) lines.push_back("|" + rt::spaces(18) + "|" + row + "|" + rt::spaces(19) + "|");
  lines.push_back(boxEdge);
  return lines;
}

std::vector<std::string> pclTitleBox(const Style&) {
  const std::string bar(37, '\xCD');
  std::vector<std::string> lines{kEsc + "(10U" + kEsc + "&k0S" + kEsc + "&a90P" + kEsc + "&a12L" + kEsc + "&k8H" + "  ",
                                 "", "", "", "", "", kEsc + "&l12D" + kEsc + "(s3B" + "  \xC9" + bar + "\xBB"};
  for (const std::string& row : titleBoxRows()) lines.push_back("  \xBA" + row + "\xBA");
  lines.push_back("  \xC8" + bar + "\xBC" + std::string(39, '\xB2'));
  return lines;
}

// Fifteen short bars; the daisy wheel's rule has thirteen and a long one.
std::string dottedRule() {
  std::string rule = rt::spaces(9);
  for (int i = 0; i < 15; ++i) rule += i ? "  __" : "__";
  return rule + rt::spaces(9);
}
std::string daisyWheelRule() {
  std::string rule = rt::spaces(9);
  for (int i = 0; i < 13; ++i) rule += "__  ";
  return rule + "____" + rt::spaces(11);
}

const Style& styleOf(CertificateLayout layout) {
  static const Style kStyles[3] = {
      {"|", "|", kEsc + "G", kEsc + "H", kEsc + "W1", kEsc + "W0", '=', '_', dottedRule(), dotMatrixTitleBox,
       rt::spaces(29) + kEsc + "\x0F", "", {"\x12" + kEsc + "F", "\x0C"}},
      {"|", "|", "", "", "", "", '=', '_', daisyWheelRule(), daisyWheelTitleBox, rt::spaces(22), "", {"\x0C"}},
      {"  \xB2", "\xB2", "", "", "", "", '\xCD', '\xB2', dottedRule(), pclTitleBox,
       rt::spaces(30) + kEsc + "&k2S", kEsc + "&k0S", {kEsc + "(s0B" + kEsc + "&l6D" + kEsc + "&k12H", "\x0C"}},
  };
  return kStyles[static_cast<int>(layout)];
}

// The framed text of an item between the title box and the maker's notice.
Content contentOf(Item item, const CertificateData& d, const Style& s, int namePad) {
  const std::string programme = "HAZARDS COMMUNICATION TRAINING PROGRAM, `VALDOR',";
  switch (item) {
    case Item::Recognition: return content(10, "THIS CERTIFICATE IS BEING PRESENTED IN RECOGNITION TO", 13);
    case Item::Name: return content(namePad, d.name, namePad);
    case Item::NameUnderline: return content(namePad, std::string(d.name.size(), '-'), namePad);
    case Item::ForThe: return content(31, "F O R   T H E", 32);
    case Item::Completion: return content(8, "SUCCESSFUL COMPLETION OF THE COMPUTER-BASED CHEMICAL SAFETY", 9);
    case Item::Programme: return content(9, programme, 76 - 9 - static_cast<int>(programme.size()));
    // The product name "VALDOR" starts in content column 51.
    case Item::ProductUnderline: return content(50, std::string(6, s.productBar), 20);
    case Item::Classification: return content(9, "FOR THE JOB CLASSIFICATION OF " + d.classText + ".", d.classFill);
    case Item::Rule: return content(0, s.rule, 0);
    case Item::Administered: return content(14, "The program is administered to and proctored by:", 14);
    case Item::Company: return content(22, d.companyName, 19);
    case Item::Street: return content(22, d.street, 19);
    case Item::City: return content(22, d.city + ", " + d.state + "  " + d.postalCode, d.cityFill);
    case Item::Attested: return content(24, "Attested to by:   " + underscores(27), 7);
    case Item::Title: return content(33, "Title:   " + underscores(27), 7);
    case Item::Date: return content(34, "Date:   " + underscores(27), 7);
    default: return content(0, std::string(76, s.bottomEdge), 0);  // the bottom edge
  }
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
  const Style& style = styleOf(layout);
  const int namePad = CenterCertificateName(static_cast<int>(data.name.size()), layout);
  std::vector<std::string> lines;
  for (const SequenceItem& step : kSequence) {
    for (int i = 0; i < step.blanksBefore[static_cast<std::size_t>(layout)]; ++i) lines.push_back(style.blank());
    switch (step.item) {
      case Item::TitleBox:
        for (std::string& line : style.titleBox(style)) lines.push_back(std::move(line));
        break;
      case Item::MakerNotice:
        lines.push_back(style.noticeStart + makerNotice(data.yearText) + style.noticeEnd);
        break;
      case Item::PageEnd:
        lines.insert(lines.end(), style.pageEnd.begin(), style.pageEnd.end());
        break;
      default:
        lines.push_back(style.framed(contentOf(step.item, data, style, namePad), step.emphasis));
    }
  }
  return lines;
}

}  // namespace valdor
