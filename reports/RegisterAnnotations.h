#pragma once
// RegisterAnnotations: what the register report adds to the names it prints
// (source footnotes or endnotes with "Ibid.", hidden index entries, ID
// marks) and the note blocks after entries and inside child lines.
//
// Footnotes are placed as marks (F) and made only when the line that holds
// them is written (Resolve), so "Ibid." follows the order in which the notes
// are printed, and a text built but not printed does not count. The
// remembered title lives in the object: every report starts afresh.
//
// One per register run; user-interface thread.
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class JInd;
class ReportRun;

class RegisterAnnotations {
public:
  RegisterAnnotations(ReportRun& run, bool smallCaps, bool combine);

  // Re-reads the per-entry options ("RptRegPrtSrc", "RptRegPrtID",
  // "RptRegIndexMarried", and "RptRegBullet" when withNotes).
  void ReadEntryOptions(bool withNotes);

  // "{\scaps " + surname + "}" or "{" + surname + "}".
  std::string S(const JInd& p) const;
  // "{\b " + given names + " " + S + "\b0}", "{\b Unknown \b0}" for nobody.
  std::string Name(const JInd& p, bool trimGiven = false) const;
  std::string F(const JInd& p);
  std::string X(const JInd& p, std::string_view marriedSurname) const;
  std::string ID(const JInd& p) const;
  void NoteBlock(const JInd& p, std::vector<std::string>& lines) const;
  std::string InlineNotes(const JInd& p, bool withHeader) const;

  // line with every footnote mark replaced by its footnote, in order. A
  // mark is two bytes above 127 around its number, bytes escaped data text
  // never holds; a mark that is not whole (a text cut after it was put in)
  // or not made by this object is dropped. Linear in the line's length.
  std::string Resolve(std::string_view line);

private:
  std::string Footnote(const JInd& p, int mode);
  std::string NoteText(std::string_view text) const;

  ReportRun& run_;
  bool smallCaps_;
  bool combine_;
  int mode_ = 2;
  bool printId_ = false;
  bool indexMarried_ = true;
  bool bullets_ = false;
  struct Mark {
    const JInd* person;
    int mode;
  };
  std::vector<Mark> marks_;
  std::string rememberedTitle_;
};

} // namespace kx
