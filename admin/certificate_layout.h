// The completion certificate's printed lines in its three layouts: the
// dot-matrix layout with Epson-style control codes, the daisy-wheel layout
// in plain text and the page-description (PCL) layout.
#pragma once
#include <string>
#include <vector>

#include "printer_codes.h"

namespace valdor {

enum class CertificateLayout { DotMatrix, DaisyWheel, Pcl };
CertificateLayout certificateLayoutFor(PrinterType type);

// What the certificate names, as LoadCertificateData sets it.
struct CertificateData {
  std::string name;         // the typed name in capitals
  std::string companyName;  // 35 characters as stored
  std::string street;       // 35 characters as stored
  std::string city;         // without its trailing blanks
  int cityFill = 33;        // 33 minus the city's length
  std::string state;        // 2 characters
  std::string postalCode;   // 15 characters as stored
  std::string classText;    // "`MANAGEMENT'" and the like
  int classFill = 19;
  std::string yearText;
};

// Blanks on each side of a name of n characters: 38 - n for the double
// width of the dot matrix, else (76 - n) / 2 with a half going to the even
// number.
int CenterCertificateName(int n, CertificateLayout layout);

// The lines after the start line, each sent with its line end.
std::vector<std::string> certificateLines(const CertificateData& data, CertificateLayout layout);

}  // namespace valdor
