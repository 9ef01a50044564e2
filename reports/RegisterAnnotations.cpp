#include "reports/RegisterAnnotations.h"

#include <algorithm>
#include <climits>

#include "browse/order/FamilyLinks.h"
#include "model/Model.h"
#include "reports/ReportPieces.h"
#include "reports/ReportRun.h"
#include "search/match/TextRoutines.h"
#include "services/base/Settings.h"

namespace kx {

namespace {

// Footnote marks: bytes above 127, which escaped data text never holds
// (RtfText writes every such byte as an escape) and which Trim never takes
// for blanks, so a mark at the end of a text survives its trimming.
constexpr char kMarkOpen = '\xFE';
constexpr char kMarkClose = '\xFF';

} // namespace

RegisterAnnotations::RegisterAnnotations(ReportRun& run, bool smallCaps, bool combine)
    : run_(run), smallCaps_(smallCaps), combine_(combine) {}

void RegisterAnnotations::ReadEntryOptions(bool withNotes) {
  const Settings& s = run_.Context().settings;
  // 0 footnotes, 1 endnotes, 2 none; other integers footnotes, other text none.
  const int source = StrToIntDef(s.GetText("RptRegPrtSrc"), INT_MIN);
  mode_ = source == INT_MIN ? 2 : source == 1 || source == 2 ? source : 0;
  printId_ = s.GetBool("RptRegPrtID");
  indexMarried_ = s.GetBool("RptRegIndexMarried");
  bullets_ = withNotes && s.GetBool("RptRegBullet");
}

std::string RegisterAnnotations::S(const JInd& p) const {
  return (smallCaps_ ? "{\\scaps " : "{") + run_.S(&p) + "}";
}

std::string RegisterAnnotations::Name(const JInd& p, bool trimGiven) const {
  if (IsPlaceholder(&p)) return "{\\b Unknown \\b0}";
  const std::string given = trimGiven ? run_.E(Trim(p.GivenName)) : run_.G(&p);
  return "{\\b " + given + " " + S(p) + "\\b0}";
}

std::string RegisterAnnotations::F(const JInd& p) {
  if (mode_ == 2 || IsPlaceholder(&p) || p.CitationsCount() == 0) return {};
  marks_.push_back({&p, mode_});
  return kMarkOpen + std::to_string(marks_.size() - 1) + kMarkClose;
}

std::string RegisterAnnotations::Footnote(const JInd& p, int mode) {
  const std::string e = mode == 1 ? "\\ftnalt" : "";
  const auto& citations = p.Citations();
  std::string text, list;
  int printed = 0;
  for (int i = 0; i < citations.Count(); ++i) {
    const JSourCite* c = citations.Item(i);
    if (!c) continue;
    const std::string title = CitationSource(run_, *c);
    const std::string shown = title == rememberedTitle_ ? "Ibid." : title;
    rememberedTitle_ = title;
    if (combine_) {
      if (!list.empty()) list += "; ";
      list += run_.E(c->Context) + ": " + title;
    } else {
      // The comma stands in a group of its own: LibreOffice takes text
      // before \chftn in the footnote's group as the footnote's own mark.
      text += std::string(printed > 0 ? "{\\super ,}" : "") + "{\\super \\chftn {\\*\\footnote" +
              e + " {\\super \\chftn }{\\f0\\fs16 " + run_.E(c->Context) + ": " + shown + "}}}";
    }
    ++printed;
  }
  if (combine_)
    text = "{\\super \\chftn {\\*\\footnote" + e + " {\\super \\chftn }{\\f0\\fs16 " + list + "}}}";
  return text;
}

std::string RegisterAnnotations::Resolve(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  std::size_t at = 0;
  for (std::size_t open; (open = line.find(kMarkOpen, at)) != std::string_view::npos;) {
    out.append(line.substr(at, open - at));
    // A mark is open, digits, close, with the number of a mark made here.
    // A damaged one (its close cut off) is dropped with its digits, and the
    // scan goes on after them: every turn moves past the open byte.
    const std::size_t digits = open + 1;
    std::size_t close = digits;
    while (close < line.size() && close - digits < 10 && line[close] >= '0' && line[close] <= '9')
      ++close;
    at = close;
    if (close == digits || close >= line.size() || line[close] != kMarkClose) continue;
    at = close + 1;
    const std::size_t index = std::stoull(std::string(line.substr(digits, close - digits)));
    if (index < marks_.size()) out += Footnote(*marks_[index].person, marks_[index].mode);
  }
  out.append(line.substr(at));
  // A close byte whose open was lost is no text either.
  out.erase(std::remove(out.begin(), out.end(), kMarkClose), out.end());
  return out;
}

std::string RegisterAnnotations::X(const JInd& p, std::string_view marriedSurname) const {
  const std::string_view b = Year(p.BirthDateSort), d = Year(p.DeathDateSort);
  const std::string y = !b.empty() || !d.empty() ? " (" + run_.E(b) + "-" + run_.E(d) + ")} } }"
                                                 : std::string("} } }");
  std::string text = "{\\v {\\xe {" + run_.S(&p) + "\\:" + run_.G(&p) + y;
  if (indexMarried_ && !marriedSurname.empty())
    text +=
        "{\\v {\\xe {" + run_.E(marriedSurname) + "\\:" + run_.G(&p) + " (" + run_.S(&p) + ")" + y;
  return text;
}

std::string RegisterAnnotations::ID(const JInd& p) const {
  return printId_ ? " [#" + run_.Id(&p) + "]" : std::string();
}

std::string RegisterAnnotations::NoteText(std::string_view text) const {
  std::string bracketed(text);
  for (char& c : bracketed)
    c = c == '{' ? '[' : c == '}' ? ']' : c;
  return WithLineBreaks(run_.E(bracketed));
}

void RegisterAnnotations::NoteBlock(const JInd& p, std::vector<std::string>& lines) const {
  if (IsPlaceholder(&p)) return;
  const auto& notes = p.Notes();
  if (notes.Count() == 0) return;
  const Model& model = run_.Context().model;
  lines.push_back("\\ul Notes for " + run_.G(&p) + " " + S(p) + " \\ulnone\\par");
  if (bullets_)
    lines.push_back("\\pard{\\pntext\\f5\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf5\\pnindent0{\\pntxtb\\'"
                    "B7}}  ");
  for (int i = 0; i < notes.Count(); ++i) {
    const JNote* note = model.Notes.ItemOf(notes.Strings(i));
    if (!note) continue;
    const std::string prefix = bullets_ && i > 0 ? "{\\pntext\\f5\\'B7\\tab}  " : "";
    lines.push_back("{\\fi220 " + prefix + NoteText(note->Text) + " \\par}");
  }
  lines.push_back("\\pard\\par\\tx500\\tx1220\\tx1800\\tx8640");
}

std::string RegisterAnnotations::InlineNotes(const JInd& p, bool withHeader) const {
  if (IsPlaceholder(&p)) return {};
  std::string text;
  bool first = true;
  for (const JNote* note : ExistingNotes(run_.Context().model, p.Notes())) {
    const std::string header =
        first && withHeader ? "\\b\\ul Notes for " + run_.G(&p) + " " + S(p) + " \\ulnone\\b0 : "
                            : std::string();
    first = false;
    text += "\\tab\\tab\\tab " + header + NoteText(note->Text) + " \\par";
  }
  return text;
}

} // namespace kx
