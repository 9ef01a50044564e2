#pragma once
// JRTF: the RTF control words every report and the TreePad export use, the
// font and colour tables that open every report, and the two footers.
// Constant text: RtfCodes() gives the one filled record; nothing changes it.
#include <array>
#include <string>
#include <string_view>

namespace kx {

struct JRTF {
  std::string F0, F1, F2, F3, F4, F5, F6;
  std::string Pard, Par, Line, Tab, B, B0, I, I0, UL, ULth, ULnone;
  std::string QC, QR, QL, QJ, LI, FI, RI, TQC, TQR;
  std::string Box, Box2;
  std::string CF1, CF2, CF3, CF4, CF5, CF6, CF7, CF8, CF9;
  // Indexed 4 to 50: "\fs" + 2k; entries below 4 stay empty.
  std::array<std::string, 51> FS;
  std::string PageNo;
  // Today's date and the number of pages, for the footers: each field
  // carries the footers' size in its own groups, because LibreOffice prints
  // a field result in the document's default size, not the size around it.
  std::string Date;
  std::string PageCount;
};

const JRTF& RtfCodes();

inline constexpr std::string_view RTFFontTable =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl"
    "{\\f0\\fnil\\fcharset0 Times New Roman;}"
    "{\\f1\\fswiss\\fprq2\\fcharset0 Verdana;}"
    "{\\f2\\fswiss\\fprq2\\fcharset0 Arial;}"
    "{\\f3\\fmodern\\fprq2\\fcharset0 Courier New;}"
    "{\\f4\\fnil\\fcharset0 Wingdings;}"
    "{\\f5\\fnil\\fcharset2 Symbol;}"
    "{\\f6\\fscript\\fcharset0\\fprq2 Comic Sans MS;}"
    "}";

inline constexpr std::string_view RTFColorTable =
    "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
    "\\red0\\green0\\blue255;\\red129\\green128\\blue0;\\red255\\green255\\blue0;"
    "\\red128\\green128\\blue128;\\red0\\green128\\blue128;\\red255\\green00\\blue255;}";

// The page margins, 500 twips (0.9 cm) each side. The document names no
// paper, so the reader takes its own (Letter, 12240 twips wide, or A4,
// 11906); with its default margins the reports' widest tab stops and rules
// (10720 twips from the left margin) and the group sheet's child rows ran
// past the right margin to the paper's edge. 500 leaves 10906 twips on A4
// and 11240 on Letter.
inline constexpr std::string_view RTFMargins = "\\margl500\\margr500";

// The footers with the GEDCOM file's name (already escaped, no folder).
// A: individual report, family group sheets, register; B: tree, Ahnentafel,
// list reports.
std::string FooterA(std::string_view escapedFileName);
std::string FooterB(std::string_view escapedFileName);

} // namespace kx
