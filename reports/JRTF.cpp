#include "reports/JRTF.h"

namespace kx {

namespace {

JRTF MakeCodes() {
  JRTF r;
  r.F0 = "\\f0", r.F1 = "\\f1", r.F2 = "\\f2", r.F3 = "\\f3";
  r.F4 = "\\f4", r.F5 = "\\f5", r.F6 = "\\f6";
  r.Pard = "\\pard", r.Par = "\\par", r.Line = "\\line", r.Tab = "\\tab";
  r.B = "\\b", r.B0 = "\\b0", r.I = "\\i", r.I0 = "\\i0";
  r.UL = "\\ul", r.ULth = "\\ulth", r.ULnone = "\\ulnone";
  r.QC = "\\qc", r.QR = "\\qr", r.QL = "\\ql", r.QJ = "\\qj";
  r.LI = "\\li", r.FI = "\\fi", r.RI = "\\ri", r.TQC = "\\tqc", r.TQR = "\\tqr";
  // The Wingdings "q" is an empty box only where that font is installed;
  // readers that know \u take the box character from any font that has it.
  r.Box = "{" + r.F4 + "\\u9744 q} ";
  r.Box2 = r.Box;
  std::string* colours[] = {&r.CF1, &r.CF2, &r.CF3, &r.CF4, &r.CF5, &r.CF6, &r.CF7, &r.CF8, &r.CF9};
  for (int k = 0; k < 9; ++k)
    *colours[k] = "\\cf" + std::to_string(k + 1);
  for (int k = 4; k <= 50; ++k)
    r.FS[k] = "\\fs" + std::to_string(2 * k);
  r.PageNo = "p. \\chpgn  of {\\field{\\*\\fldinst NUMPAGES}} ";
  // LibreOffice prints no \chdate; a DATE field shows the date everywhere,
  // with \chdate as the value until fields are updated.
  r.Date = "{\\field{\\*\\fldinst {\\fs20 DATE}}{\\fldrslt {\\fs20 \\chdate}}}";
  r.PageCount = "{\\field{\\*\\fldinst {\\fs20 NUMPAGES}}}";
  return r;
}

std::string Footer(std::string_view ruleTab, std::string_view name, std::string_view pageTab) {
  std::string text = "{\\footer {\\b \\tqr\\tlth\\tx";
  text.append(ruleTab).append(" \\tab \\tab \\par} \\fs20 Created by Kinvex from ");
  text.append(name).append(" on ").append(RtfCodes().Date).append(" \\tqr\\tx").append(pageTab);
  text.append(" \\tab p. \\chpgn  of ").append(RtfCodes().PageCount).append("  \\par \\par }");
  return text;
}

} // namespace

const JRTF& RtfCodes() {
  static const JRTF codes = MakeCodes();
  return codes;
}

std::string FooterA(std::string_view escapedFileName) {
  return Footer("9400", escapedFileName, "9300");
}

std::string FooterB(std::string_view escapedFileName) {
  return Footer("10720", escapedFileName, "10000");
}

} // namespace kx
